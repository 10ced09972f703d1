// First and second derivatives of the dimensionless A and B, the cubic's
// coefficients and its chosen root Z with respect to T, P and the mole
// fractions, by implicit differentiation of the cubic at Z. Tables are
// indexed by argument position: T, P, then mole fraction i at 2 + i.
#pragma once

#include "corvane/attraction.h"
#include "corvane/peng_robinson.h"

namespace corvane {

struct RootSlopes {
  double A[kVariables], B[kVariables];  // c2_v = B_v
  double c1[kVariables], c0[kVariables];
  double Z[kVariables];
  // Z - P Z_P, which is small for a liquid (Z nearly proportional to P) and
  // loses digits when formed as that difference. At a root of the cubic it
  // equals (Z - B)(Z^2 + 2 B Z - B^2) / Fz, a product without cancellation,
  // and it is formed so.
  double Y;
  // Whether the root is liquid-like: Y below half of Z, Z nearly
  // proportional to P. The pressure curvatures of such a root are formed
  // from Yq (RootCurvatures) instead of Y_P.
  bool liquid_like;
};

struct RootCurvatures {
  double A[kVariables][kVariables], B[kVariables][kVariables];
  double Z[kVariables][kVariables];
  // First derivatives of Y = Z - P Z_P, from its product form.
  double Y[kVariables];
  // Yq = (3 Z^2 + 2 B Z - 3 B^2 - Y (3 Z + B - 1)) / Fz, so that
  // Y_P - 2 Y / P = -2 Y Yq / P. For a liquid-like root Y_P is nearly 2 Y / P,
  // and a pressure curvature formed from Y_P loses the digits of that
  // near-cancellation; one formed from Yq, whose terms do not cancel there,
  // keeps them.
  double Yq;
};

// Z - 1 for the derivatives. For a vapour root near 1 at low pressure,
// Z - 1 is of order P and Z's last bit is large beside it. From the cubic,
// Z - 1 = -((B Z + c1) Z + c0) / Z^2 at a root, a form whose slope in Z,
// 1 - Fz / Z^2, is of order P there, so Z's rounding hardly enters. It is
// used where |Z - 1| < 1/2 for a root that is not liquid-like; elsewhere
// Z - 1 itself has no cancellation to speak of.
double z_minus_1(const PengRobinson& pr, const RootSlopes& d);

// Needs S_i and am_T.
void form_root_slopes(const PengRobinson& pr, const Attraction& at,
                      RootSlopes& d);
// Needs S_i, am_T, am_TT, am_Ti and the slopes.
void form_root_curvatures(const PengRobinson& pr, const Attraction& at,
                          const RootSlopes& d, RootCurvatures& dd);

}  // namespace corvane
