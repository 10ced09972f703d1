// A successful call writes the value, then as far as derivrequest asks the
// nargs gradient entries and the nargs x nargs row-major Hessian, and nothing
// beyond them. Expected numbers are worked by hand from the test plug-in's
// closed forms (see test_plugin.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "case_name.h"
#include "derivative_check.h"
#include "guarded_call.h"
#include "test_plugin_instance.h"

namespace {

using test_support::guarded;
using frame_test::kEighteenCompounds;
using test_support::kSentinel;

struct Success {
  const char* what;
  const char* function;
  std::vector<double> x;
  double value;
  std::vector<double> gradient;
  std::vector<double> hessian;
};

const Success kSuccesses[] = {
    // T P + T (z0 + 2 z1) + (z0^2 + 2 z1^2) at (300, 2, 0.25, 0.75).
    {"two mole fractions", "mix_value", {300, 2, 0.25, 0.75}, 1126.1875,
     {3.75, 300, 300.5, 603},
     {0, 1, 1, 2,
      1, 0, 0, 0,
      1, 0, 2, 0,
      2, 0, 0, 4}},
    // Mole fractions used as passed: negative, not summing to 1.
    {"unnormalised mole fractions", "mix_value", {10, 3, -0.5, 2}, 73.25,
     {6.5, 10, 9, 28},
     {0, 1, 1, 2,
      1, 0, 0, 0,
      1, 0, 2, 0,
      2, 0, 0, 4}},
    // The smallest mixture call: one mole fraction.
    {"one mole fraction", "mix_value", {2, 5, 0.5}, 11.25, {5.5, 2, 3},
     {0, 1, 1,
      1, 0, 0,
      1, 0, 2}},
    // Fewer mole fractions than the instance's 18 components; |x| = 1e12
    // passes the magnitude check.
    {"magnitude exactly 1e12", "mix_value", {1e12, -1e12, 0}, -1e24,
     {-1e12, 1e12, 1e12},
     {0, 1, 1,
      1, 0, 0,
      1, 0, 2}},
    // P z2 at (1, 4, 0.1, 0.2, 0.3).
    {"property of slot 2", "f3_mix", {1, 4, 0.1, 0.2, 0.3}, 4 * 0.3,
     {0, 0.3, 0, 0, 4},
     {0, 0, 0, 0, 0,
      0, 0, 0, 0, 1,
      0, 0, 0, 0, 0,
      0, 0, 0, 0, 0,
      0, 1, 0, 0, 0}},
    // p^2 at 3.
    {"one water argument", "water1_p", {3}, 9, {6}, {2}},
    // p t^2 at (2, 5).
    {"two water arguments", "water2_pt", {2, 5}, 50, {25, 20}, {0, 10, 10, 4}},
};

void PrintTo(const Success& c, std::ostream* os) { *os << c.what; }

class OutputWritingTest : public ::testing::TestWithParam<Success> {};

TEST_P(OutputWritingTest, WritesExactlyWhatDerivrequestAsks) {
  const Success& s = GetParam();
  const frame_test::TestPluginInstance instance(kEighteenCompounds);
  const PropertyFunction function = instance.function(s.function);
  const int nargs = static_cast<int>(s.x.size());
  const std::vector<double> value = guarded({s.value}, 1 + test_support::kGuardEntries);

  for (const int derivrequest : {-2, -1, 0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "derivrequest " << derivrequest);
    test_support::GuardedCall call(nargs);
    EXPECT_EQ(call.run(function, instance.data(), derivrequest, nargs,
                       s.x.data(), 99),
              0);
    EXPECT_TRUE(call.recorder.reports.empty());
    EXPECT_EQ(call.value, value);
    EXPECT_EQ(call.gradient, guarded(derivrequest >= 1 ? s.gradient
                                                       : std::vector<double>{},
                                     call.gradient.size()));
    EXPECT_EQ(call.hessian, guarded(derivrequest >= 2 ? s.hessian
                                                      : std::vector<double>{},
                                    call.hessian.size()));
  }
}

// Arrays that derivrequest does not ask for may be null.
TEST_P(OutputWritingTest, AcceptsNullArraysThatAreNotAskedFor) {
  const Success& s = GetParam();
  const frame_test::TestPluginInstance instance(kEighteenCompounds);
  const PropertyFunction function = instance.function(s.function);
  const int nargs = static_cast<int>(s.x.size());
  struct Request {
    int derivrequest;
    bool gradient;
  };
  for (const Request request : {Request{-1, false}, Request{0, false},
                                Request{1, true}}) {
    SCOPED_TRACE(testing::Message() << "derivrequest " << request.derivrequest);
    test_support::GuardedCall call(nargs);
    EXPECT_EQ(call.run(function, instance.data(), request.derivrequest, nargs,
                       s.x.data(), 99, request.gradient, false),
              0);
    EXPECT_EQ(call.value[0], s.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TestPlugin, OutputWritingTest, ::testing::ValuesIn(kSuccesses),
    test_support::CaseName());

// A NaN argument passes the magnitude check and the call succeeds.
TEST(OutputWritingTest, NaNArgumentPasses) {
  const frame_test::TestPluginInstance instance(kEighteenCompounds);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double x[3] = {300, nan, 0.5};
  test_support::GuardedCall call(3);
  EXPECT_EQ(call.run(instance.function("mix_value"), instance.data(), 1, 3, x), 0);
  EXPECT_TRUE(call.recorder.reports.empty());
  EXPECT_TRUE(std::isnan(call.value[0]));
  EXPECT_TRUE(std::isnan(call.gradient[0]));  // P + z0
  EXPECT_EQ(call.gradient[1], 300);
  EXPECT_EQ(call.gradient[3], kSentinel);
}

// All 18 component slots: 20 gradient entries and 400 Hessian entries, in the
// row-major places that differences of the value and the gradient confirm.
TEST(OutputWritingTest, EighteenMoleFractions) {
  const frame_test::TestPluginInstance instance(kEighteenCompounds);
  std::vector<double> x = {350, 3};
  for (int i = 0; i < 18; ++i) x.push_back(0.01 * (i + 1));
  test_support::GuardedCall call(20);
  ASSERT_EQ(call.run(instance.function("mix_value"), instance.data(), 2, 20,
                     x.data()),
            0);
  EXPECT_NE(call.gradient[19], kSentinel);
  EXPECT_EQ(call.gradient[20], kSentinel);
  EXPECT_EQ(call.hessian[19 * 20 + 19], 2.0 * 18);
  EXPECT_EQ(call.hessian[400], kSentinel);
  EXPECT_TRUE(test_support::check_derivatives(frame_test::test_plugin(),
                                              instance.data(), "mix_value", x));
}

}  // namespace
