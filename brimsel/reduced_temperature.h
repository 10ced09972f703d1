// τ = θ/T, the reduced inverse temperature of a region with reducing
// temperature θ, and its derivatives: in T at a state point, and in p along
// the saturation line where T = Ts(p).
#pragma once

#include "brimsel/saturation_temperature.h"

namespace brimsel {

struct ReducedTemperature {
  double tau;
  double first;   // τ_T, or τ′ along the saturation line
  double second;  // τ_TT, or τ″
};

// τ, τ_T = −θ/T² and τ_TT = 2θ/T³ as far as `order` asks.
inline ReducedTemperature reduce_temperature(double theta, double T,
                                             int order) {
  ReducedTemperature r{theta / T, 0, 0};
  if (order >= 1) r.first = -theta / (T * T);
  if (order >= 2) r.second = 2 * theta / (T * T * T);
  return r;
}

// τ at Ts(p), τ′ = −θ·Ts′/Ts² and τ″ = 2θ·Ts′²/Ts³ − θ·Ts″/Ts².
inline ReducedTemperature reduce_saturation_temperature(
    double theta, const SaturationTemperature& Ts, int order) {
  ReducedTemperature r{theta / Ts.value, 0, 0};
  const double T2 = Ts.value * Ts.value;
  if (order >= 1) r.first = -theta * Ts.first / T2;
  if (order >= 2) {
    r.second = 2 * theta * Ts.first * Ts.first / (T2 * Ts.value) -
               theta * Ts.second / T2;
  }
  return r;
}

}  // namespace brimsel
