// The frame of the mixture libraries' property functions, whose arguments are
// T [K], P [bar] and the mole fractions of the component slots.
#pragma once

#include "frame/mixture_instance.h"
#include "frame/property_frame.h"

namespace frame {

// The checked, copied arguments of one mixture call.
struct MixtureState {
  double T;                  // K
  double P;                  // bar
  int n;                     // mole fractions in this call, nargs - 2
  double z[kMaxComponents];  // mole fractions in slot order, as passed
};

// No component slot: the property does not belong to one slot.
inline constexpr int kNoSlot = -1;

// Checks that precede the copy of the arguments: the count, then what the
// instance can answer (every listed compound known, no more mole fractions
// than components, the fugacity's own slot among the mole fractions).
inline Failure check_mixture_call(const MixtureInstance& instance, int nargs,
                                  int slot) {
  if (nargs < 3) return fail(message::kMixtureArgumentCount, nargs);
  if (instance.unknown_compound_id != 0) {
    return fail(message::kUnknownCompound, instance.unknown_compound_id);
  }
  if (nargs - 2 > instance.component_count) {
    return fail(message::kTooManyArguments, instance.component_count + 2,
                nargs);
  }
  if (slot >= nargs - 2) {
    return fail(message::kSlotArgumentCount, slot + 3, nargs);
  }
  return Failure{};
}

// Runs one mixture property call. `Block` starts with or holds a
// MixtureInstance named `instance`; `compute(block, state, order, result)`
// returns a Failure (empty on success) and fills `result` as far as `order`
// asks. `slot` is the fugacity's component slot, or kNoSlot.
template <class Block, class Compute>
int mixture_property(const char* unit, const Call& call, int slot,
                     Compute&& compute) {
  check_contract(call, unit);
  const Block& block = *static_cast<const Block*>(call.data);
  if (const Failure failure =
          check_mixture_call(block.instance, call.nargs, slot)) {
    return report(call, failure);
  }
  MixtureState state;
  state.T = call.x[0];
  state.P = call.x[1];
  state.n = call.nargs - 2;
  for (int i = 0; i < state.n; ++i) state.z[i] = call.x[2 + i];

  // Magnitudes in argument order: T, P, then the mole fractions.
  const double temperature_and_pressure[2] = {state.T, state.P};
  Failure failure = check_magnitudes(temperature_and_pressure, 2);
  if (!failure) failure = check_magnitudes(state.z, state.n);
  if (failure) return report(call, failure);

  return compute_and_write(call, [&](int order, Result& result) {
    return compute(block, state, order, result);
  });
}

}  // namespace frame
