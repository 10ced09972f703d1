// f1_liq .. f18_liq: fugacity of one component of the liquid by Raoult's law,
// x_k VPressure_k(T) [bar]. Only the function's own slot's vapour pressure is
// evaluated, so a compound without a correlation in another slot does not
// matter. One computation; each export passes its own slot and its own name.
#include "compounds/component_slots.h"
#include "frame/mixture_frame.h"
#include "halvisk/derivative_layout.h"
#include "halvisk/halvisk_data.h"
#include "halvisk/vapour_pressure.h"

namespace halvisk {
namespace {

int raoult_fugacity(const char* unit, int k, const frame::Call& call) {
  return frame::mixture_property<HalviskData>(
      unit, call, k,
      [k](const HalviskData& block, const frame::MixtureState& state, int order,
          frame::Result& result) {
        compounds::TemperatureFunction p;
        if (const frame::Failure failure =
                VPressure(block, k, state.T, order, p)) {
          return failure;
        }
        const double x = state.z[k];
        result.value = x * p.value;
        Derivatives d(result, state.n + 2);
        d.zero_derivatives(order);
        if (order >= 1) {
          d.gradient(kT) = x * p.dT;
          d.gradient(fraction(k)) = p.value;
        }
        if (order >= 2) {
          d.hessian(kT, kT) = x * p.dTT;
          d.hessian(kT, fraction(k)) = d.hessian(fraction(k), kT) = p.dT;
        }
        return frame::Failure{};
      });
}

}  // namespace
}  // namespace halvisk

#define LIQUID_FUGACITY_EXPORT(K)                                             \
  PLUGIN_EXPORT int f##K##_liq(PROPERTY_PARAMETERS) {                         \
    return halvisk::raoult_fugacity("f" #K "_liq", K - 1, PROPERTY_CALL);     \
  }
FOR_EACH_COMPONENT(LIQUID_FUGACITY_EXPORT)
