// h_liq: molar enthalpy of the liquid as an ideal solution [J/mol]: each
// compound's ideal-gas enthalpy less its heat of vaporisation, weighted by its
// mole fraction.
#include "compounds/ideal_gas.h"
#include "halvisk/halvisk_property.h"
#include "halvisk/heat_of_vaporization.h"
#include "halvisk/weighted_sum.h"

namespace halvisk {
namespace {

frame::Failure ideal_solution_enthalpy(const HalviskData& block,
                                       const frame::MixtureState& state,
                                       int order, frame::Result& result) {
  weighted_sum(state, order, result, [&](int i) {
    const compounds::TemperatureFunction h_ig = compounds::h_ig(
        heat_capacity(block, i), block.IGHf[i], state.T, order);
    const compounds::TemperatureFunction heat =
        HVaporization(block, i, state.T, order);
    return compounds::TemperatureFunction{
        h_ig.value - heat.value, h_ig.dT - heat.dT, h_ig.dTT - heat.dTT};
  });
  return {};
}

}  // namespace
}  // namespace halvisk

HALVISK_PROPERTY(h_liq, halvisk::ideal_solution_enthalpy)
