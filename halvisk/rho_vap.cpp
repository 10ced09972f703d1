// rho_vap: molar density of the vapour as an ideal gas [mol/m3],
// rho = 1e5 P / (R T); the mole fractions take no part.
#include <cmath>

#include "halvisk/derivative_layout.h"
#include "halvisk/halvisk_property.h"

namespace halvisk {
namespace {

frame::Failure ideal_gas_density(const HalviskData&,
                                 const frame::MixtureState& state, int order,
                                 frame::Result& result) {
  const double T = state.T, P = state.P;
  const double pressure_Pa = 1e5 * P;
  result.value = pressure_Pa / (R * T);
  if (order == 0) return {};

  Derivatives d(result, state.n + 2);
  d.zero_derivatives(order);
  d.gradient(kT) = -pressure_Pa / (R * std::pow(T, 2));
  d.gradient(kP) = 1e5 / (R * T);
  if (order >= 2) {
    d.hessian(kT, kT) = 2 * pressure_Pa / (R * std::pow(T, 3));
    d.hessian(kT, kP) = d.hessian(kP, kT) = -1e5 / (R * std::pow(T, 2));
  }
  return {};
}

}  // namespace
}  // namespace halvisk

HALVISK_PROPERTY(rho_vap, halvisk::ideal_gas_density)
