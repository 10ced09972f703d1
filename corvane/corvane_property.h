// Runs one Corvane property call: the mixture frame, the refusal of a
// pressure other than 0 whose magnitude is below the floor, then the
// Peng-Robinson model with the phase's root, then the property's own
// computation.
#pragma once

#include "corvane/corvane_data.h"
#include "corvane/peng_robinson.h"
#include "corvane/pressure_floor.h"
#include "frame/mixture_frame.h"

namespace corvane {

// `compute(pr, order, result)` fills `result` from the solved model as far as
// `order` (0, 1 or 2) asks. `slot` is the fugacity's component slot or
// frame::kNoSlot.
template <class Compute>
int corvane_property(const char* unit, const frame::Call& call, int slot,
                     Phase phase, Compute&& compute) {
  return frame::mixture_property<CorvaneData>(
      unit, call, slot,
      [&](const CorvaneData& block, const frame::MixtureState& state,
          int order, frame::Result& result) -> frame::Failure {
        if (below_pressure_floor(state.P)) {
          return frame::Failure{frame::kCodeMagnitude, kPressureFloorMessage};
        }
        PengRobinson pr;
        if (!solve_peng_robinson(block, state, phase, pr)) {
          return frame::fail(frame::message::kNoConvergence);
        }
        compute(pr, order, result);
        return frame::Failure{};
      });
}

}  // namespace corvane
