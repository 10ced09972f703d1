// Runs one Corvane property call: the mixture frame, the refusal of a
// pressure other than 0 whose magnitude is below the floor and of mole
// fractions not all 0 whose largest magnitude is below theirs, then the
// Peng-Robinson model with the phase's root, then the property's own
// computation.
#pragma once

#include <cmath>

#include "corvane/composition_floor.h"
#include "corvane/corvane_data.h"
#include "corvane/peng_robinson.h"
#include "corvane/pressure_floor.h"
#include "frame/mixture_frame.h"

namespace corvane {

// The refusal of a pressure or of mole fractions below their floors, or no
// failure. Out of line, as ordinary states never need it.
__attribute__((noinline, cold)) inline frame::Failure floor_failure(
    const frame::MixtureState& state) {
  if (below_pressure_floor(state.P)) {
    return frame::Failure{frame::kCodeMagnitude, kPressureFloorMessage};
  }
  if (below_composition_floor(state.z, state.n)) {
    return frame::Failure{frame::kCodeMagnitude, kCompositionFloorMessage};
  }
  return frame::Failure{};
}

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
        // Ordinary states pass this quick test; the floors decide the rest.
        if (__builtin_expect(!(std::fabs(state.P) >= kPressureFloor) |
                                 !(std::fabs(state.z[0]) >= kCompositionFloor),
                             0)) {
          if (const frame::Failure failure = floor_failure(state)) return failure;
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
