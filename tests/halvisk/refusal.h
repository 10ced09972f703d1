// Expects a direct call of a Halvisk function to be refused: one report with
// code 1 and `text`, the callback's result returned, no output written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guarded_call.h"
#include "halvisk_mixture.h"

namespace halvisk_test {

inline void expect_refusal(const Mixture& mixture, const char* function,
                           int derivrequest, const std::vector<double>& x,
                           const std::string& text) {
  test_support::GuardedCall call(20);
  const int callback_result = -3;
  const int status =
      call.run(halvisk().function(function), mixture.data(), derivrequest,
               static_cast<int>(x.size()), x.data(), callback_result);
  EXPECT_EQ(status, callback_result);
  ASSERT_EQ(call.recorder.reports.size(), 1u);
  const host::ErrorReport& report = call.recorder.reports[0];
  EXPECT_EQ(report.first, 1);
  EXPECT_EQ(report.code, 1);
  EXPECT_EQ(report.length_byte, static_cast<int>(text.size()));
  EXPECT_EQ(report.text, text);
  EXPECT_TRUE(call.untouched());
}

}  // namespace halvisk_test
