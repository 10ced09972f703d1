// Region 1 of IAPWS-IF97 (liquid water) in bar and K: the coefficient table,
// the bases a = 7.1 − π and b = τ − 1.222 with π = p/165.3, τ = 1386/T, and
// the enthalpy and entropy forms, evaluated at a state point or along the
// saturation line (τ at Ts(p)) as the Derivatives type says.
#pragma once

#include "brimsel/gibbs_sums.h"
#include "brimsel/if97_tables.h"
#include "brimsel/reduced_temperature.h"
#include "brimsel/water_constants.h"

namespace brimsel {

inline constexpr CoefficientTable kRegion1{REGION1_I, REGION1_J, REGION1_N,
                                           kRegion1Rows};
inline constexpr double kRegion1Temperature = 1386;  // K

// a and b at p with τ (from T or from Ts(p)); ∂a/∂p = −1/165.3.
inline Bases region1_bases(double p, const ReducedTemperature& tau) {
  return {7.1 - p / 165.3, tau.tau - 1.222, -1 / 165.3, tau.first, tau.second,
          false};
}

// h = 1386 R·A1, which is R·T·τ·γ_τ because T·τ = 1386 [kJ/kg].
template <class Derivatives>
Derivatives liquid_enthalpy(double p, const ReducedTemperature& tau,
                            int order) {
  return R1386 * table_sum<Derivatives, GammaTau>(kRegion1,
                                                  region1_bases(p, tau), order);
}

// s = R·(τγ_τ − γ) = 1.222 R·A1 + R·B1 [kJ/(kg K)].
template <class Derivatives>
Derivatives liquid_entropy(double p, const ReducedTemperature& tau, int order) {
  const EntropySums<Derivatives> sums =
      entropy_sums<Derivatives>(kRegion1, region1_bases(p, tau), order);
  return R1222 * sums.A + R * sums.B;
}

}  // namespace brimsel
