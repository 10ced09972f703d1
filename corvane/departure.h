// The pieces that the departure functions (enthalpy, entropy, fugacity)
// share: Zp = Z + (1 + sqrt 2) B, Zm = Z + (1 - sqrt 2) B, Lz = ln(Zp / Zm)
// and kb = 1 / (2 sqrt 2 bm), with their derivatives over the arguments.
#pragma once

#include "corvane/peng_robinson.h"
#include "corvane/root_derivatives.h"

namespace corvane {

// 1 + sqrt 2, 1 - sqrt 2 and 2 sqrt 2 as formed in double precision from the
// double nearest sqrt 2.
inline constexpr double kOnePlusSqrt2 = 2.414213562373095;
inline constexpr double kOneMinusSqrt2 = -0.41421356237309515;
inline constexpr double kTwoSqrt2 = 2.8284271247461903;
// Zp - Zm per unit of B, from the two constants above (one ulp below
// kTwoSqrt2): the factor of Lz and of every derivative of Lz formed from the
// difference of Zp and Zm.
inline constexpr double kZpMinusZm = kOnePlusSqrt2 - kOneMinusSqrt2;

struct Departure {
  // Lz = ln(Zp / Zm), as log1p(kZpMinusZm B / Zm) where that argument is
  // below 1: free of the rounding of the quotient. Where B is tiny (a vapour
  // at very low pressure) Lz is of order B, and the quotient's last bit is
  // large beside it; the products of Lz with Q W (the fugacity of a trace of
  // a heavy component in a light gas) or with the slopes of the attraction
  // would carry that into the values and their derivatives. One logarithm
  // serves both.
  double Zp, Zm, Lz, kb;
  double Zp_v[kVariables], Zm_v[kVariables], Lz_v[kVariables];
  double kb_v[kVariables];
  double Lz_vw[kVariables][kVariables];
};

// Zp and Zm.
void form_departure_roots(const PengRobinson& pr, Departure& dep);
// Lz and kb; needs Zm.
void form_departure_values(const PengRobinson& pr, Departure& dep);
// First derivatives of Zp, Zm and Lz.
void form_departure_slopes(const PengRobinson& pr, const RootSlopes& d,
                           Departure& dep);
// First derivatives of kb.
void form_kb_slopes(const PengRobinson& pr, Departure& dep);
// Second derivatives of Lz.
void form_departure_curvatures(const PengRobinson& pr, const RootSlopes& d,
                               const RootCurvatures& dd, Departure& dep);

// Second derivative of kb over arguments v and w; kb depends on the mole
// fractions only.
inline double kb_second_derivative(const PengRobinson& pr, int v, int w) {
  if (v <= kP || w <= kP) return 0.0;
  return 2 * pr.b[v - 2] * pr.b[w - 2] / (kTwoSqrt2 * (pr.bm * pr.bm * pr.bm));
}

}  // namespace corvane
