// Bad calls are reported once through errorcallback: code, length-prefixed
// text and userdata; the call returns the callback's result and leaves every
// output exactly as the host passed it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "case_name.h"
#include "guarded_call.h"
#include "test_plugin_instance.h"

namespace {

using frame_test::kEighteenCompounds;

// Infinities of either sign must fail the magnitude check, as the "+inf" and "-inf" rows below
// expect.
constexpr double kInf = std::numeric_limits<double>::infinity();
// A NaN compares false with any bound, so it passes the magnitude check; the NaN rows then expect
// the report from a later argument.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The smallest double greater than 1e12, which must already fail the magnitude check; 1e12 itself
// passes it.
const double kJustAbove = std::nextafter(1e12, kInf);

// One refused call: the component file the instance is built from, the function looked up by name,
// the nargs passed unchanged (even when negative or larger than x), and the single report expected
// back.
struct BadCall {
  const char* what;
  const char* component_file;
  const char* function;
  int nargs;
  std::vector<double> x;  // the first entries of a larger, valid array
  int code;
  std::string text;
};

// Read together, the rows fix the order of the mixture checks: the minimum count, then unknown
// compounds (only the first is named), then the maximum count of components plus two, then the
// slot's argument count, then magnitude, then the computation. For water functions it is the exact
// count, then magnitude.
const BadCall kBadCalls[] = {
    // Argument count of the mixture functions; it precedes every other check.
    {"mixture nargs 2", kEighteenCompounds, "mix_value", 2, {300, 1},
     1, "3 or more arguments expected. Called with 2"},
    {"mixture nargs 1", kEighteenCompounds, "mix_value", 1, {300},
     1, "3 or more arguments expected. Called with 1"},
    {"mixture nargs 0", kEighteenCompounds, "mix_value", 0, {},
     1, "3 or more arguments expected. Called with 0"},
    {"mixture nargs -1", kEighteenCompounds, "mix_value", -1, {},
     1, "3 or more arguments expected. Called with -1"},
    {"mixture nargs INT_MIN, the longest text", kEighteenCompounds, "mix_value",
     INT_MIN, {}, 1, "3 or more arguments expected. Called with -2147483648"},
    {"count before computation", kEighteenCompounds, "mix_fails", 2, {300, 1},
     1, "3 or more arguments expected. Called with 2"},
    {"count before slot", kEighteenCompounds, "f3_mix", 2, {300, 1},
     1, "3 or more arguments expected. Called with 2"},
    {"count before magnitude", kEighteenCompounds, "mix_value", 2, {1e13, 1e13},
     1, "3 or more arguments expected. Called with 2"},
    {"count before unknown compound", "a 1 b 99999", "mix_value", 2, {300, 1},
     1, "3 or more arguments expected. Called with 2"},
    // Argument count of the water functions.
    {"one-argument nargs 0", "", "water1_p", 0, {},
     1, "1 arguments expected. Called with 0"},
    {"one-argument nargs 2", "", "water1_p", 2, {1, 2},
     1, "1 arguments expected. Called with 2"},
    {"one-argument nargs -3", "", "water1_p", -3, {},
     1, "1 arguments expected. Called with -3"},
    {"one-argument nargs INT_MAX", "", "water1_p", INT_MAX, {},
     1, "1 arguments expected. Called with 2147483647"},
    {"two-argument nargs 1", "", "water2_pt", 1, {1},
     1, "2 arguments expected. Called with 1"},
    {"two-argument nargs 3", "", "water2_pt", 3, {1e13, 1, 1},
     1, "2 arguments expected. Called with 3"},
    // Magnitude: each argument position, both signs, infinities.
    {"T just above 1e12", kEighteenCompounds, "mix_value", 4,
     {kJustAbove, 1, 0.5, 0.5}, 4, "|x| > 1e12"},
    {"P -2e12", kEighteenCompounds, "mix_value", 4, {300, -2e12, 0.5, 0.5},
     4, "|x| > 1e12"},
    {"first mole fraction +inf", kEighteenCompounds, "mix_value", 4,
     {300, 1, kInf, 0.5}, 4, "|x| > 1e12"},
    {"last mole fraction -inf", kEighteenCompounds, "mix_value", 5,
     {300, 1, 0.5, 0.5, -kInf}, 4, "|x| > 1e12"},
    {"T and a mole fraction, reported once", kEighteenCompounds, "mix_value", 4,
     {1e13, 1, 0.5, 1e13}, 4, "|x| > 1e12"},
    {"NaN passes, the next argument fails", kEighteenCompounds, "mix_value", 4,
     {kNaN, -kJustAbove, 0.5, 0.5}, 4, "|x| > 1e12"},
    {"magnitude before computation", kEighteenCompounds, "mix_fails", 3,
     {300, 1, 1e13}, 4, "|x| > 1e12"},
    {"pressure +inf", "", "water1_p", 1, {kInf}, 4, "|x| > 1e12"},
    {"second water argument", "", "water2_pt", 2, {kNaN, -1e13},
     4, "|x| > 1e12"},
    // A failure of the computation itself.
    {"computation fails", kEighteenCompounds, "mix_fails", 4,
     {300, 1, 0.5, 0.5}, 1, "No converge z inicial"},
    // What the instance cannot answer.
    {"unknown compound", "a 1 b 99999 c 2", "mix_value", 5,
     {300, 1, 0.2, 0.3, 0.5}, 1, "Compound ID 99999 is not in the database"},
    {"unknown compound, fewer mole fractions", "a 1 b 99999 c 2", "mix_value",
     3, {300, 1, 0.2}, 1, "Compound ID 99999 is not in the database"},
    {"first unknown compound named", "a 77777 b 88888", "mix_value", 4,
     {300, 1, 0.5, 0.5}, 1, "Compound ID 77777 is not in the database"},
    {"unknown compound before too many", "a 99999", "mix_value", 6,
     {300, 1, 0.2, 0.3, 0.5, 0.0}, 1,
     "Compound ID 99999 is not in the database"},
    {"more mole fractions than components", "a 1 b 2", "mix_value", 5,
     {300, 1, 0.2, 0.3, 0.5}, 1, "4 or fewer arguments expected. Called with 5"},
    {"more than 18 mole fractions", kEighteenCompounds, "mix_value", 21,
     std::vector<double>(21, 0.05), 1,
     "20 or fewer arguments expected. Called with 21"},
    {"empty component file", "", "mix_value", 3, {300, 1, 1}, 1,
     "2 or fewer arguments expected. Called with 3"},
    {"unknown ID INT_MIN", "a -99999999999", "mix_value", 3, {300, 1, 1}, 1,
     "Compound ID -2147483648 is not in the database"},
    {"mixture nargs INT_MAX", kEighteenCompounds, "mix_value", INT_MAX, {}, 1,
     "20 or fewer arguments expected. Called with 2147483647"},
    {"too many before magnitude", "a 1", "mix_value", 4, {1e13, 1, 1, 1}, 1,
     "3 or fewer arguments expected. Called with 4"},
    {"slot beyond the mole fractions", kEighteenCompounds, "f3_mix", 4,
     {300, 1, 0.5, 0.5}, 1, "5 or more arguments expected. Called with 4"},
    {"slot beyond a smaller instance", "a 1 b 2", "f3_mix", 4,
     {300, 1, 0.5, 0.5}, 1, "5 or more arguments expected. Called with 4"},
    {"too many before slot", "a 1 b 2", "f3_mix", 5, {300, 1, 0.5, 0.5, 0.5},
     1, "4 or fewer arguments expected. Called with 5"},
    {"slot before magnitude", kEighteenCompounds, "f3_mix", 3, {1e13, 1, 1},
     1, "5 or more arguments expected. Called with 3"},
};

// Makes gtest print a failing case by its `what` text instead of dumping the struct's bytes.
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.what; }

class ErrorReportTest : public ::testing::TestWithParam<BadCall> {};

// Each bad call runs twelve times, and every run must produce exactly one report and no writes.
TEST_P(ErrorReportTest, ReportsOnceAndWritesNothing) {
  const BadCall& bad = GetParam();
  const frame_test::TestPluginInstance instance(bad.component_file);
  const PropertyFunction function = instance.function(bad.function);
  ASSERT_NE(function, nullptr);
  // Entries past the row's own x stay at a valid 0.5, so only the listed entries can set off a
  // magnitude report; 32 entries cover every row's x.
  std::vector<double> x(32, 0.5);
  std::copy(bad.x.begin(), bad.x.end(), x.begin());

  // A positive, a zero and a negative callback result show that the call returns whatever the
  // callback returned rather than a fixed error code.
  for (const int callback_result : {7, 0, -3}) {
    // The report must not depend on which derivatives were asked for, including a negative
    // derivrequest.
    for (const int derivrequest : {-1, 0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "callback result " << callback_result
                                      << ", derivrequest " << derivrequest);
      // A fresh guarded call for each run, so reports and output writes from one run cannot carry
      // over into the next.
      test_support::GuardedCall call(32);
      EXPECT_EQ(call.run(function, instance.data(), derivrequest, bad.nargs,
                         x.data(), callback_result),
                callback_result);
      const std::vector<host::ErrorReport>& reports = call.recorder.reports;
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0].first, 1);
      EXPECT_EQ(reports[0].code, bad.code);
      EXPECT_EQ(reports[0].text, bad.text);
      // The length byte counts the text's characters; for "|x| > 1e12" it is 10.
      EXPECT_EQ(reports[0].length_byte, static_cast<int>(bad.text.size()));
      // The callback must get back the userdata pointer the host passed, which here is the
      // recorder's own address.
      EXPECT_EQ(reports[0].userdata, &call.recorder);
      // Value, gradient and Hessian must still hold exactly what the host put there.
      EXPECT_TRUE(call.untouched());
    }
  }
}

// Each row of kBadCalls becomes one test case, named through test_support::CaseName.
INSTANTIATE_TEST_SUITE_P(
    TestPlugin, ErrorReportTest, ::testing::ValuesIn(kBadCalls),
    test_support::CaseName());

// The two lengths that the reports must carry, counted by hand.
TEST(ErrorReportTest, LengthBytesOfTheCountAndMagnitudeTexts) {
  const frame_test::TestPluginInstance instance(kEighteenCompounds);
  const double x[4] = {1e13, 1, 0.5, 1e13};
  test_support::GuardedCall count(4), magnitude(4);
  // With nargs 2 the count is reported even though x[0] is 1e13, since the count check comes
  // first.
  count.run(instance.function("mix_value"), instance.data(), 0, 2, x);
  // Both x[0] and x[3] exceed 1e12, yet only one report is expected.
  magnitude.run(instance.function("mix_value"), instance.data(), 0, 4, x);
  ASSERT_EQ(count.recorder.reports.size(), 1u);
  ASSERT_EQ(magnitude.recorder.reports.size(), 1u);
  // "3 or more arguments expected. Called with 2" has 43 characters.
  EXPECT_EQ(count.recorder.reports[0].length_byte, 43);
  // "|x| > 1e12" has 10 characters.
  EXPECT_EQ(magnitude.recorder.reports[0].length_byte, 10);
}

}  // namespace
