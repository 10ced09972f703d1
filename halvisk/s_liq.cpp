// s_liq: molar entropy of the liquid as an ideal solution [J/(mol K)]: each
// compound's ideal-gas entropy at 1.01325 bar, brought to its vapour pressure
// (- R ln(p_sat / 1.01325)) and condensed (- HVaporization / T), less the
// mixing term R ln(x_i), weighted by x_i. A mole fraction of exactly 0 drops
// its compound's whole term and writes 0 for every derivative entry of that
// slot. Every slot's vapour pressure is needed, so a compound without a
// vapour-pressure correlation refuses the call whatever its mole fraction.
//
// The mole-fraction entries are formed as written below wherever 1 / x and
// 1 / x^2 stay in the range of doubles; for a mole fraction so small that
// they overflow, long before the entries do, from their simplified forms
// 0.001 s - R and -R / x.
#include <cmath>

#include "compounds/ideal_gas.h"
#include "halvisk/derivative_layout.h"
#include "halvisk/halvisk_property.h"
#include "halvisk/heat_of_vaporization.h"
#include "halvisk/vapour_pressure.h"

namespace halvisk {
namespace {

frame::Failure ideal_solution_entropy(const HalviskData& block,
                                      const frame::MixtureState& state,
                                      int order, frame::Result& result) {
  const int n = state.n;
  const double T = state.T;
  compounds::TemperatureFunction heat[kSlots];
  compounds::TemperatureFunction pressure[kSlots];
  for (int i = 0; i < n; ++i) heat[i] = HVaporization(block, i, T, order);
  for (int i = 0; i < n; ++i) {
    if (const frame::Failure failure = VPressure(block, i, T, order, pressure[i])) {
      return failure;
    }
  }

  Derivatives d(result, n + 2);
  d.zero_derivatives(order);
  result.value = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x = state.z[i];
    if (x == 0.0) continue;  // the slot's term and all its entries are 0
    const compounds::TemperatureFunction s_ig =
        compounds::s_ig(heat_capacity(block, i), block.IGSo[i], T, order);
    const compounds::TemperatureFunction& p = pressure[i];
    const compounds::TemperatureFunction& L = heat[i];
    const double s = s_ig.value -
                     R_kmol * std::log(p.value / compounds::kReferencePressure) -
                     R_kmol * std::log(x) - L.value / T;
    result.value += 0.001 * x * s;
    if (order == 0) continue;

    const double s_T = s_ig.dT - R_kmol * p.dT / p.value - L.dT / T +
                       L.value / std::pow(T, 2);
    // g and q: first and second x-derivatives of the mixing term.
    const double g = -R_kmol / x;
    d.gradient(kT) += 0.001 * x * s_T;
    d.gradient(fraction(i)) =
        std::isfinite(g) ? 0.001 * (s + x * g) : 0.001 * s - R;
    if (order >= 2) {
      const double s_TT =
          s_ig.dTT -
          R_kmol * (p.dTT / p.value - std::pow(p.dT / p.value, 2)) -
          L.dTT / T + 2 * L.dT / std::pow(T, 2) - 2 * L.value / std::pow(T, 3);
      const double q = R_kmol / std::pow(x, 2);
      d.hessian(kT, kT) += 0.001 * x * s_TT;
      d.hessian(kT, fraction(i)) = d.hessian(fraction(i), kT) = 0.001 * s_T;
      d.hessian(fraction(i), fraction(i)) =
          std::isfinite(q) ? 0.001 * (2 * g + x * q) : -R / x;
    }
  }
  return {};
}

}  // namespace
}  // namespace halvisk

HALVISK_PROPERTY(s_liq, halvisk::ideal_solution_entropy)
