// s_vap: molar entropy of the vapour as an ideal-gas mixture [J/(mol K)]:
// each compound's ideal-gas entropy at 1.01325 bar, less R ln(P / 1.01325)
// and R ln(y_i), weighted by y_i. A mole fraction of exactly 0 drops its
// compound's whole term; its mole-fraction gradient entry and diagonal Hessian
// entry are then written as 0, the limit of the term, though the true
// derivatives are unbounded.
#include <cmath>

#include "compounds/ideal_gas.h"
#include "halvisk/derivative_layout.h"
#include "halvisk/halvisk_property.h"

namespace halvisk {
namespace {

frame::Failure ideal_gas_entropy(const HalviskData& block,
                                 const frame::MixtureState& state, int order,
                                 frame::Result& result) {
  const double T = state.T, P = state.P;
  // The pressure term of every slot's entropy and its P-derivative, per kmol.
  const double pressure_term =
      R_kmol * std::log(P / compounds::kReferencePressure);
  const double pressure_term_P = -R_kmol / P;
  Derivatives d(result, state.n + 2);
  d.zero_derivatives(order);
  result.value = 0.0;
  for (int i = 0; i < state.n; ++i) {
    const double y = state.z[i];
    const compounds::TemperatureFunction s_ig = compounds::s_ig(
        heat_capacity(block, i), block.IGSo[i], T, order);
    const bool absent = y == 0.0;
    const double s =
        absent ? 0.0 : s_ig.value - pressure_term - R_kmol * std::log(y);
    // g and q: first and second y-derivatives of the mixing term.
    const double g = absent ? 0.0 : -R_kmol / y;
    result.value += 0.001 * y * s;
    if (order >= 1) {
      d.gradient(kT) += 0.001 * y * s_ig.dT;
      d.gradient(kP) += 0.001 * y * pressure_term_P;
      d.gradient(fraction(i)) = 0.001 * s + 0.001 * y * g;
    }
    if (order >= 2) {
      const double q = absent ? 0.0 : R_kmol / (y * y);
      d.hessian(kT, kT) += 0.001 * y * s_ig.dTT;
      d.hessian(kT, fraction(i)) = d.hessian(fraction(i), kT) = 0.001 * s_ig.dT;
      d.hessian(kP, kP) += 0.001 * y * R_kmol / (P * P);
      d.hessian(kP, fraction(i)) = d.hessian(fraction(i), kP) =
          0.001 * pressure_term_P;
      d.hessian(fraction(i), fraction(i)) = 0.001 * (2 * g) + 0.001 * y * q;
    }
  }
  return {};
}

}  // namespace
}  // namespace halvisk

HALVISK_PROPERTY(s_vap, halvisk::ideal_gas_entropy)
