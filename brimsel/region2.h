// Region 2 of IAPWS-IF97 (steam) in bar and K: the coefficient tables of the
// ideal-gas and residual parts, their bases π = p/10, τ = 540/T and
// c = τ − 0.5, and the enthalpy and entropy forms, evaluated at a state point
// or along the saturation line (τ at Ts(p)) as the Derivatives type says.
#pragma once

#include <cfloat>
#include <cmath>

#include "brimsel/gibbs_sums.h"
#include "brimsel/if97_tables.h"
#include "brimsel/reduced_temperature.h"
#include "brimsel/water_constants.h"
#include "frame/log_ratio.h"

namespace brimsel {

inline constexpr CoefficientTable kRegion2Residual{REGION2_I, REGION2_J,
                                                   REGION2_N, kRegion2Rows};
// The ideal-gas terms depend on τ alone: no pressure exponents.
inline constexpr CoefficientTable kRegion2Ideal{nullptr, REGION2_Jo, REGION2_No,
                                                kRegion2IdealRows};
inline constexpr double kRegion2Temperature = 540;  // K

inline constexpr double kRegion2Pressure = 10;  // bar
inline double region2_pi(double p) { return p / kRegion2Pressure; }
inline constexpr double kRegion2PiPerBar = 0.1;  // ∂π/∂p

// π and c of the residual part at p with τ (from T or from Ts(p)). π is
// tiny where it is subnormal for a positive p: its negative powers overflow
// there, and for the smallest p it rounds to 0.
inline Bases region2_residual_bases(double p, const ReducedTemperature& tau) {
  const double pi = region2_pi(p);
  return {pi,         tau.tau - 0.5, kRegion2PiPerBar, tau.first, tau.second,
          p > 0 && pi < DBL_MIN};
}

// τ itself is the base of the ideal-gas part, whose terms have no π.
inline Bases region2_ideal_bases(double p, const ReducedTemperature& tau) {
  return {region2_pi(p), tau.tau, kRegion2PiPerBar, tau.first, tau.second,
          false};
}

// h = 540 R·(A2° + A2), which is R·T·τ·(γ°_τ + γ^r_τ) [kJ/kg].
template <class Derivatives>
Derivatives steam_enthalpy(double p, const ReducedTemperature& tau, int order) {
  return R540 * (table_sum<Derivatives, GammaTau>(
                     kRegion2Ideal, region2_ideal_bases(p, tau), order) +
                 table_sum<Derivatives, GammaTau>(
                     kRegion2Residual, region2_residual_bases(p, tau), order));
}

// s = R·(τ(γ°_τ + γ^r_τ) − (γ° + γ^r)) = R·B2° + 0.5 R·A2 + R·B2 − R·ln π
// [kJ/(kg K)]. The logarithm depends on p alone, at a point as on the line.
// Where π is subnormal it has lost digits: its slope R·0.1/π is taken as
// R/p there.
template <class Derivatives>
Derivatives steam_entropy(double p, const ReducedTemperature& tau, int order) {
  const Bases residual = region2_residual_bases(p, tau);
  const EntropySums<Derivatives> sums =
      entropy_sums<Derivatives>(kRegion2Residual, residual, order);
  Derivatives s = R * table_sum<Derivatives, EntropySum>(
                          kRegion2Ideal, region2_ideal_bases(p, tau), order) +
                  R05 * sums.A + R * sums.B;
  const double pi = residual.alpha;
  const double pi_p = kRegion2PiPerBar;
  s.value -= R * frame::log_ratio(p, kRegion2Pressure);  // ln π
  if (order >= 1) s.p -= residual.alpha_tiny ? R / p : R * pi_p / pi;
  if (order >= 2) s.pp += R * (pi_p * pi_p) / (pi * pi);
  return s;
}

}  // namespace brimsel
