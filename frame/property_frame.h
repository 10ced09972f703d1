// The frame that every property function runs around its own computation:
// contract assertions, argument checks, error reporting through errorcallback,
// and the writing of value, gradient and Hessian as far as the host asked.
#pragma once

#include <cmath>
#include <cstddef>

#include "frame/contract.h"
#include "frame/failure.h"
#include "frame/plugin_api.h"

namespace frame {

// Largest argument count of any property function: T, P and 18 mole fractions.
inline constexpr int kMaxArguments = 20;
inline constexpr double kMaxMagnitude = 1e12;

// The nine parameters of one property-function call.
struct Call {
  const void* data;
  int derivrequest;
  int nargs;
  const double* x;
  double* funcvalue;
  double* gradient;
  double* hessian;
  ErrorCallback errorcallback;
  void* userdata;
};

// What a computation produces. Only the parts that `order` asks for are
// filled: the value always, the gradient (nargs entries) for order >= 1, the
// Hessian (nargs x nargs, row-major) for order 2.
struct Result {
  double value;
  double gradient[kMaxArguments];
  double hessian[kMaxArguments * kMaxArguments];
};

// Formats the failure as a length-prefixed text, hands it to errorcallback
// and returns the callback's result.
int report(const Call& call, const Failure& failure);

// The seven contract assertions, in order, reported with `unit`.
inline void check_contract(const Call& call, const char* unit) {
  const void* data = call.data;
  const double* x = call.x;
  const double* funcvalue = call.funcvalue;
  const int derivrequest = call.derivrequest;
  const double* hessian = call.hessian;
  const double* gradient = call.gradient;
  const ErrorCallback errorcallback = call.errorcallback;
  FRAME_REQUIRE(data != NULL, unit);
  FRAME_REQUIRE(x != NULL, unit);
  FRAME_REQUIRE(funcvalue != NULL, unit);
  FRAME_REQUIRE(derivrequest <= 2, unit);
  FRAME_REQUIRE(derivrequest <= 1 || hessian != NULL, unit);
  FRAME_REQUIRE(derivrequest <= 0 || gradient != NULL, unit);
  FRAME_REQUIRE(errorcallback != NULL, unit);
}

// The derivative order asked for: a negative derivrequest acts as 0.
inline int derivative_order(const Call& call) {
  return call.derivrequest < 0 ? 0 : call.derivrequest;
}

// The first argument whose magnitude exceeds 1e12 fails; NaN passes.
inline Failure check_magnitudes(const double* args, int count) {
  for (int k = 0; k < count; ++k) {
    if (std::fabs(args[k]) > kMaxMagnitude) {
      return Failure{kCodeMagnitude, message::kMagnitude};
    }
  }
  return Failure{};
}

// Writes the value, then the gradient, then the Hessian row by row.
inline void write_outputs(const Call& call, int order, const Result& result) {
  *call.funcvalue = result.value;
  if (order >= 1) {
    for (int k = 0; k < call.nargs; ++k) call.gradient[k] = result.gradient[k];
  }
  if (order >= 2) {
    const int entries = call.nargs * call.nargs;
    for (int k = 0; k < entries; ++k) call.hessian[k] = result.hessian[k];
  }
}

// Runs `compute(order, result)` and writes its outputs, or reports its
// failure with nothing written. The argument count and magnitudes have been
// checked by the caller.
template <class Compute>
int compute_and_write(const Call& call, Compute&& compute) {
  const int order = derivative_order(call);
  Result result;
  if (const Failure failure = compute(order, result)) {
    return report(call, failure);
  }
  write_outputs(call, order, result);
  return 0;
}

}  // namespace frame
