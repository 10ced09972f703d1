// Calls a property function directly, the way the host does, with output
// arrays that reach past what the call may write. Every entry starts as a
// sentinel, so a test sees exactly which entries a call wrote.
#pragma once

#include <algorithm>
#include <vector>

#include "frame/plugin_api.h"
#include "host/plugin.h"

namespace test_support {

inline constexpr double kSentinel = -7.25e300;
// Entries past the largest extent a call may write.
inline constexpr int kGuardEntries = 4;

// `written` followed by sentinels up to `size` entries.
inline std::vector<double> guarded(std::vector<double> written,
                                   std::size_t size) {
  written.resize(size, kSentinel);
  return written;
}

struct GuardedCall {
  // Room for calls with up to `capacity` arguments, plus the guard entries.
  explicit GuardedCall(int capacity)
      : value(1 + kGuardEntries, kSentinel),
        gradient(capacity + kGuardEntries, kSentinel),
        hessian(capacity * capacity + kGuardEntries, kSentinel) {}

  // Calls `function`; a null gradient or hessian is passed when asked.
  int run(PropertyFunction function, const void* data, int derivrequest,
          int nargs, const double* x, int callback_result = 0,
          bool pass_gradient = true, bool pass_hessian = true) {
    recorder.callback_result = callback_result;
    return function(data, derivrequest, nargs, x, value.data(),
                    pass_gradient ? gradient.data() : nullptr,
                    pass_hessian ? hessian.data() : nullptr,
                    &host::Plugin::record_error, &recorder);
  }

  bool untouched() const {
    const auto sentinel = [](double v) { return v == kSentinel; };
    return std::all_of(value.begin(), value.end(), sentinel) &&
           std::all_of(gradient.begin(), gradient.end(), sentinel) &&
           std::all_of(hessian.begin(), hessian.end(), sentinel);
  }

  std::vector<double> value;
  std::vector<double> gradient;
  std::vector<double> hessian;
  host::ErrorRecorder recorder;
};

}  // namespace test_support
