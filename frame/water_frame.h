// The frame of the water library's property functions, which take exactly one
// argument (pressure) or two (pressure and temperature or vapour quality).
#pragma once

#include "frame/property_frame.h"

namespace frame {

// Runs one water property call with `arity` arguments (1 or 2).
// `compute(args, order, result)` receives the copied arguments.
template <class Compute>
int water_property(const char* unit, const Call& call, int arity,
                   Compute&& compute) {
  check_contract(call, unit);
  if (call.nargs != arity) {
    return report(call, fail(arity == 1 ? message::kSaturationArgumentCount
                                        : message::kWaterArgumentCount,
                             call.nargs));
  }
  double args[2];
  for (int k = 0; k < arity; ++k) args[k] = call.x[k];
  if (const Failure failure = check_magnitudes(args, arity)) {
    return report(call, failure);
  }
  return compute_and_write(call, [&](int order, Result& result) {
    return compute(args, order, result);
  });
}

}  // namespace frame
