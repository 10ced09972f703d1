// f1_vap .. f18_vap: fugacity of one component of the vapour as an ideal gas,
// its partial pressure y_k P [bar]. One computation; each export passes its
// own slot and its own name.
#include "compounds/component_slots.h"
#include "frame/mixture_frame.h"
#include "halvisk/derivative_layout.h"
#include "halvisk/halvisk_data.h"

namespace halvisk {
namespace {

int partial_pressure(const char* unit, int k, const frame::Call& call) {
  return frame::mixture_property<HalviskData>(
      unit, call, k,
      [k](const HalviskData&, const frame::MixtureState& state, int order,
          frame::Result& result) {
        const double y = state.z[k];
        result.value = y * state.P;
        Derivatives d(result, state.n + 2);
        d.zero_derivatives(order);
        if (order >= 1) {
          d.gradient(kP) = y;
          d.gradient(fraction(k)) = state.P;
        }
        if (order >= 2) {
          d.hessian(kP, fraction(k)) = d.hessian(fraction(k), kP) = 1.0;
        }
        return frame::Failure{};
      });
}

}  // namespace
}  // namespace halvisk

#define VAPOUR_FUGACITY_EXPORT(K)                                             \
  PLUGIN_EXPORT int f##K##_vap(PROPERTY_PARAMETERS) {                         \
    return halvisk::partial_pressure("f" #K "_vap", K - 1, PROPERTY_CALL);    \
  }
FOR_EACH_COMPONENT(VAPOUR_FUGACITY_EXPORT)
