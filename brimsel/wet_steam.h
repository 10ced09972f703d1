// The frame of the wet-steam functions of pressure p [bar] and vapour quality
// x: the property of saturated liquid f′ (region 1) and of saturated vapour
// f″ (region 2), both at Ts(p), mixed as x·f″ + (1 − x)·f′, with total
// p-derivatives through Ts(p).
#pragma once

#include "brimsel/derivatives.h"
#include "brimsel/region1.h"
#include "brimsel/region2.h"
#include "brimsel/saturation_temperature.h"
#include "frame/water_frame.h"

namespace brimsel {

// A property form along the saturation line: f(p, τ at Ts(p), order).
using LineForm = LineDerivatives (*)(double p, const ReducedTemperature& tau,
                                     int order);

// Evaluates `liquid` and `vapour` at Ts(p) inside the water frame and mixes
// them. The quality is used as passed, also outside 0 to 1.
inline int wet_steam_function(const char* unit, const frame::Call& call,
                              LineForm liquid, LineForm vapour) {
  return frame::water_property(
      unit, call, 2, [&](const double* args, int order, frame::Result& result) {
        const double p = args[0];
        const double x = args[1];
        const SaturationTemperature Ts = saturation_temperature(p, order);
        const LineDerivatives f1 = liquid(
            p, reduce_saturation_temperature(kRegion1Temperature, Ts, order),
            order);
        const LineDerivatives f2 = vapour(
            p, reduce_saturation_temperature(kRegion2Temperature, Ts, order),
            order);
        result.value = x * f2.value + (f1.value - x * f1.value);
        if (order >= 1) {
          result.gradient[0] = x * f2.p + (f1.p - x * f1.p);
          result.gradient[1] = f2.value - f1.value;
        }
        if (order >= 2) {
          result.hessian[0] = x * f2.pp + (f1.pp - x * f1.pp);
          result.hessian[1] = f2.p - f1.p;
          result.hessian[2] = f2.p - f1.p;
          result.hessian[3] = 0;  // the value is linear in x
        }
        return frame::Failure{};
      });
}

}  // namespace brimsel
