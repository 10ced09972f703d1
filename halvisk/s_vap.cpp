// s_vap: molar entropy of the vapour as an ideal-gas mixture [J/(mol K)]:
// each compound's ideal-gas entropy at 1.01325 bar, less R ln(P / 1.01325)
// and R ln(y_i), weighted by y_i. A mole fraction of exactly 0 drops its
// compound's whole term; its mole-fraction gradient entry and diagonal Hessian
// entry are then written as 0, the limit of the term, though the true
// derivatives are unbounded.
//
// Each derivative is formed as written below wherever its pieces stay in the
// range of doubles. Where one of them leaves it long before the entry does
// (1 / P or 1 / P^2 at a tiny pressure, 1 / y or 1 / y^2 at a tiny mole
// fraction), the entry is taken from its simplified form instead, which
// overflows only where the entry itself does.
#include <cfloat>
#include <cmath>

#include "compounds/ideal_gas.h"
#include "frame/log_ratio.h"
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
      R_kmol * frame::log_ratio(P, compounds::kReferencePressure);
  const double pressure_term_P = -R_kmol / P;
  const bool pressure_slope_finite = std::isfinite(pressure_term_P);
  const bool pressure_square_normal = P * P >= DBL_MIN;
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
      // y (-1000 R / P) per kmol, -R y / P per mol.
      d.gradient(kP) += pressure_slope_finite ? 0.001 * y * pressure_term_P
                                              : -R * (y / P);
      // s + y g with y g = -1000 R.
      d.gradient(fraction(i)) =
          std::isfinite(g) ? 0.001 * s + 0.001 * y * g : 0.001 * s - R;
    }
    if (order >= 2) {
      const double q = absent ? 0.0 : R_kmol / (y * y);
      d.hessian(kT, kT) += 0.001 * y * s_ig.dTT;
      d.hessian(kT, fraction(i)) = d.hessian(fraction(i), kT) = 0.001 * s_ig.dT;
      // R y / P^2 per mol.
      d.hessian(kP, kP) += pressure_square_normal
                               ? 0.001 * y * R_kmol / (P * P)
                               : R * (y / P) / P;
      d.hessian(kP, fraction(i)) = d.hessian(fraction(i), kP) =
          pressure_slope_finite ? 0.001 * pressure_term_P : -R / P;
      // 2 g + y q = -1000 R / y.
      d.hessian(fraction(i), fraction(i)) =
          std::isfinite(q) ? 0.001 * (2 * g) + 0.001 * y * q : -R / y;
    }
  }
  return {};
}

}  // namespace
}  // namespace halvisk

HALVISK_PROPERTY(s_vap, halvisk::ideal_gas_entropy)
