// h_vap: molar enthalpy of the vapour as an ideal-gas mixture [J/mol], the
// mole-fraction-weighted sum of the compounds' ideal-gas enthalpies.
#include "compounds/ideal_gas.h"
#include "halvisk/halvisk_property.h"
#include "halvisk/weighted_sum.h"

namespace halvisk {
namespace {

frame::Failure ideal_gas_enthalpy(const HalviskData& block,
                                  const frame::MixtureState& state, int order,
                                  frame::Result& result) {
  weighted_sum(state, order, result, [&](int i) {
    return compounds::h_ig(heat_capacity(block, i), block.IGHf[i], state.T,
                           order);
  });
  return {};
}

}  // namespace
}  // namespace halvisk

HALVISK_PROPERTY(h_vap, halvisk::ideal_gas_enthalpy)
