// A property linear in the mole fractions: the sum over the slots of
// 0.001 x_i f_i(T), f_i per kmol as the database gives it, the result per mol.
#pragma once

#include "compounds/ideal_gas.h"
#include "frame/mixture_frame.h"
#include "halvisk/derivative_layout.h"

namespace halvisk {

// Fills the value and, as far as `order` asks, the gradient and Hessian;
// `per_slot(i)` gives f_i with its T-derivatives as far as `order` asks.
// Only the T row and column are not 0: d/dx_i = 0.001 f_i,
// d2/dT dx_i = 0.001 f_i'.
template <class PerSlot>
void weighted_sum(const frame::MixtureState& state, int order,
                  frame::Result& result, PerSlot&& per_slot) {
  Derivatives d(result, state.n + 2);
  d.zero_derivatives(order);
  result.value = 0.0;
  for (int i = 0; i < state.n; ++i) {
    const double x = state.z[i];
    const compounds::TemperatureFunction f = per_slot(i);
    result.value += 0.001 * x * f.value;
    if (order >= 1) {
      d.gradient(kT) += 0.001 * x * f.dT;
      d.gradient(fraction(i)) = 0.001 * f.value;
    }
    if (order >= 2) {
      d.hessian(kT, kT) += 0.001 * x * f.dTT;
      d.hessian(kT, fraction(i)) = d.hessian(fraction(i), kT) = 0.001 * f.dT;
    }
  }
}

}  // namespace halvisk
