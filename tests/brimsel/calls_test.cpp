// How each of the nine functions meets the host: its argument count and its
// messages, the magnitude check, what each derivrequest writes, the source
// unit of its contract assertions, and its indifference to the block's
// contents.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "brimsel_library.h"
#include "death_test_pattern.h"
#include "guarded_call.h"

namespace {

using brimsel_test::plugin;
using test_support::GuardedCall;
using test_support::kSentinel;

// One export with its arity given by the length of `x`; `unit` is the name its contract assertions
// report as their file.
struct Export {
  const char* name;
  const char* unit;
  std::vector<double> x;  // a valid argument vector
};

// Lets gtest print a parameter as its export name.
void PrintTo(const Export& e, std::ostream* os) { *os << e.name; }

// Nine exports: `Tsat_p` takes one argument and every other export takes two.
const Export kExports[] = {
    {"Tsat_p", "Tsat", {10}},       {"Hliq_pt", "Hliq", {30, 300}},
    {"Hvap_pt", "Hvap", {1, 400}},  {"Htit_px", "Htit", {10, 0.3}},
    {"sliq_pt", "sliq", {30, 300}}, {"svap_pt", "svap", {1, 400}},
    {"stit_px", "stit", {10, 0.3}}, {"vliq_pt", "vliq", {30, 300}},
    {"vvap_pt", "vvap", {1, 400}},
};

class BrimselCall : public brimsel_test::BrimselTest,
                    public ::testing::WithParamInterface<Export> {
 protected:
  PropertyFunction function() const {
    return plugin().function(GetParam().name);
  }
  int arity() const { return static_cast<int>(GetParam().x.size()); }
};

// For `Hliq_pt` (arity 2) called with 3, the expected text is "2 arguments expected. Called with
// 3".
TEST_P(BrimselCall, RefusesAWrongArgumentCount) {
  const std::string pattern =
      std::to_string(arity()) + " arguments expected. Called with ";
  std::vector<double> x = GetParam().x;
  // Padding with 1.0 gives x at least three entries, so a call with arity + 1 arguments never
  // reads past it.
  x.resize(3, 1.0);
  for (const int nargs : {arity() - 1, arity() + 1, -2}) {
    SCOPED_TRACE(nargs);
    GuardedCall call(3);
    // The function's status must be whatever the callback returned, here 7.
    EXPECT_EQ(call.run(function(), data(), 2, nargs, x.data(), 7), 7);
    ASSERT_EQ(call.recorder.reports.size(), 1u);
    const host::ErrorReport& report = call.recorder.reports[0];
    EXPECT_EQ(report.first, 1);
    EXPECT_EQ(report.code, 1);
    EXPECT_EQ(report.text, pattern + std::to_string(nargs));
    // The length byte must equal the message's length.
    EXPECT_EQ(report.length_byte, static_cast<int>(report.text.size()));
    EXPECT_TRUE(call.untouched());
  }
}

TEST_P(BrimselCall, RefusesAnArgumentAbove1e12InEveryPosition) {
  const double inf = std::numeric_limits<double>::infinity();
  for (int k = 0; k < arity(); ++k) {
    // `nextafter` gives the smallest double above 1e12, so the bound is probed exactly; -inf
    // checks the negative side.
    for (const double huge : {std::nextafter(1e12, inf), -inf}) {
      SCOPED_TRACE(k);
      std::vector<double> x = GetParam().x;
      x[k] = huge;
      GuardedCall call(2);
      EXPECT_EQ(call.run(function(), data(), 2, arity(), x.data(), 5), 5);
      ASSERT_EQ(call.recorder.reports.size(), 1u);
      EXPECT_EQ(call.recorder.reports[0].code, 4);
      EXPECT_EQ(call.recorder.reports[0].text, "|x| > 1e12");
      EXPECT_TRUE(call.untouched());
    }
  }
}

TEST_P(BrimselCall, AcceptsArgumentsOfMagnitude1e12AndNaN) {
  // The exact bound ±1e12 and NaN must pass without a report; only the last position is varied.
  for (const double edge : {1e12, -1e12, std::nan("")}) {
    std::vector<double> x = GetParam().x;
    x.back() = edge;
    GuardedCall call(2);
    EXPECT_EQ(call.run(function(), data(), 0, arity(), x.data()), 0);
    EXPECT_TRUE(call.recorder.reports.empty());
    EXPECT_NE(call.value[0], kSentinel);
  }
}

// derivrequest 2 writes the value, n gradient entries and n² Hessian entries;
// 1 the value and the gradient, leaving the Hessian (which may be null); 0 and
// below the value alone.
TEST_P(BrimselCall, WritesWhatDerivrequestAsksFor) {
  const int n = arity();
  const double* x = GetParam().x.data();
  // True when exactly the first `count` entries differ from kSentinel: with count 2 and four
  // entries, entries 0 and 1 must be written and entries 2 and 3 unchanged.
  const auto written = [](const std::vector<double>& v, std::size_t count) {
    for (std::size_t k = 0; k < v.size(); ++k) {
      if ((v[k] != kSentinel) != (k < count)) return false;
    }
    return true;
  };
  struct Request {
    int derivrequest;
    bool pass_gradient, pass_hessian;
    std::size_t gradient_entries, hessian_entries;
  };
  const std::size_t nn = static_cast<std::size_t>(n);
  // derivrequest 1 is tried both with and without a Hessian array, and -1 with neither array.
  for (const Request r :
       {Request{2, true, true, nn, nn * nn}, Request{1, true, true, nn, 0},
        Request{1, true, false, nn, 0}, Request{0, true, true, 0, 0},
        Request{-1, false, false, 0, 0}}) {
    SCOPED_TRACE(r.derivrequest);
    GuardedCall call(n);
    EXPECT_EQ(call.run(function(), data(), r.derivrequest, n, x, 0,
                       r.pass_gradient, r.pass_hessian),
              0);
    EXPECT_TRUE(call.recorder.reports.empty());
    EXPECT_TRUE(written(call.value, 1));
    EXPECT_TRUE(written(call.gradient, r.gradient_entries));
    EXPECT_TRUE(written(call.hessian, r.hessian_entries));
  }
}

// The block is never read: any non-null data gives the same results.
TEST_P(BrimselCall, IgnoresTheBlockContents) {
  const int n = arity();
  const double* x = GetParam().x.data();
  GuardedCall from_instance(n), from_elsewhere(n);
  // Arbitrary non-null data, unrelated to any instance.
  const double unrelated[2] = {-1.0, 1e300};
  from_instance.run(function(), data(), 2, n, x);
  from_elsewhere.run(function(), unrelated, 2, n, x);
  EXPECT_EQ(from_instance.value, from_elsewhere.value);
  EXPECT_EQ(from_instance.gradient, from_elsewhere.gradient);
  EXPECT_EQ(from_instance.hessian, from_elsewhere.hessian);
}

using BrimselDeathTest = BrimselCall;

// A null block must end the process with an assertion naming the export's unit; kDigitsPattern
// stands for the line number.
TEST_P(BrimselDeathTest, ReportsABrokenContractWithItsUnit) {
  double value = 0;
  const std::string report =
      std::string("Assertion failed: data != NULL, file ") + GetParam().unit +
      ", line " + test_support::kDigitsPattern;
  EXPECT_DEATH(
      function()(nullptr, 0, arity(), GetParam().x.data(), &value, nullptr,
                 nullptr, &host::Plugin::record_error, nullptr),
      report);
}

// Names each instance by its export, such as Nine/BrimselCall.RefusesAWrongArgumentCount/Tsat_p.
const auto kExportName = [](const ::testing::TestParamInfo<Export>& info) {
  return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Nine, BrimselCall, ::testing::ValuesIn(kExports),
                         kExportName);
// The DeathTest suffix makes gtest run these suites before the others, over the same nine exports.
INSTANTIATE_TEST_SUITE_P(Nine, BrimselDeathTest, ::testing::ValuesIn(kExports),
                         kExportName);

}  // namespace
