// Checks a property function's analytic derivatives against central
// differences: every gradient entry against the difference of the value, every
// Hessian entry against the difference of the gradient. Differences are
// Richardson-extrapolated (steps h and h/2), so their truncation error is of
// fourth order and a tight relative tolerance separates a wrong term from
// rounding.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/plugin.h"

namespace test_support {

struct DerivativeTolerance {
  // Step of argument k: step * max(|x_k|, step_floor).
  double step = 1e-4;
  double step_floor = 1e-3;
  // An entry passes when |analytic - difference| <= relative * |analytic|
  // + noise * scale / h_k, the last term bounding the rounding of the
  // differenced values: scale is |value| for a gradient entry, and for a
  // Hessian entry (r, k) the larger of |gradient r| and |value| / |x_r|.
  double relative = 1e-6;
  double noise = 1e-12;
};

// Evaluates `function` at `x` (derivrequest 0, 1 and 2: value and gradient
// must not depend on the request) and compares its derivatives with
// differences. Fails with a list of the entries that disagree.
::testing::AssertionResult check_derivatives(
    const host::Plugin& plugin, const void* data, const std::string& function,
    const std::vector<double>& x, const DerivativeTolerance& tolerance = {});

}  // namespace test_support
