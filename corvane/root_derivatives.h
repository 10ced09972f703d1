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
};

struct RootCurvatures {
  double A[kVariables][kVariables], B[kVariables][kVariables];
  double Z[kVariables][kVariables];
  // First derivatives of Y = Z - P Z_P, from its product form.
  double Y[kVariables];
};

// Needs S_i and am_T.
void form_root_slopes(const PengRobinson& pr, const Attraction& at,
                      RootSlopes& d);
// Needs S_i, am_T, am_TT, am_Ti and the slopes.
void form_root_curvatures(const PengRobinson& pr, const Attraction& at,
                          const RootSlopes& d, RootCurvatures& dd);

}  // namespace corvane
