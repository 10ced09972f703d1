/*
 * Checks that every function in kEveryKindOfFunction, at derivative requests 0 to 2, refuses the
 * state x: the call returns the callback's own result, exactly one report is recorded with code 4
 * and the given message, and the outputs are untouched. Each call gets a fresh GuardedCall, and x
 * must hold at least four values because four arguments are passed.
 */
#include "floor_refusal.h"

#include <gtest/gtest.h>

#include "guarded_call.h"

namespace corvane_test {

const std::vector<std::string> kEveryKindOfFunction = {
    "rho_liq", "rho_vap", "h_liq", "h_vap", "s_liq", "s_vap",
    "f1_liq",  "f1_vap",  "f2_liq", "f2_vap"};

void expect_every_function_refused(const CorvaneMixture& mixture,
                                   const std::vector<double>& x,
                                   const std::string& message) {
  constexpr int kCodeRange = 4;
  // Because this value is not 0, the test can see that the function returns what the callback
  // returned.
  constexpr int kCallbackResult = 17;
  for (const std::string& function : kEveryKindOfFunction) {
    for (int derivrequest = 0; derivrequest <= 2; ++derivrequest) {
      SCOPED_TRACE(function + " derivrequest " + std::to_string(derivrequest));
      test_support::GuardedCall call(4);
      EXPECT_EQ(call.run(corvane_plugin().function(function), mixture.data(),
                         derivrequest, 4, x.data(), kCallbackResult),
                kCallbackResult);
      ASSERT_EQ(call.recorder.reports.size(), 1u);
      EXPECT_EQ(call.recorder.reports[0].code, kCodeRange);
      EXPECT_EQ(call.recorder.reports[0].text, message);
      EXPECT_TRUE(call.untouched());
    }
  }
}

}  // namespace corvane_test
