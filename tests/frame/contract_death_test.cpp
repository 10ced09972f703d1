// Broken contracts end the process with the failed expression, the property
// function's own source unit and the line; the seven assertions are checked
// in a fixed order, so the first broken one is the one reported.
#include <gtest/gtest.h>

#include <string>

#include "death_test_pattern.h"
#include "death_test_pattern.h"
#include "guarded_call.h"
#include "test_plugin_instance.h"

namespace {

using frame_test::TestPluginInstance;

// The seven assertions in the order in which they are checked.
const char* const kAssertions[] = {
    "data != NULL",
    "x != NULL",
    "funcvalue != NULL",
    "derivrequest <= 2",
    "derivrequest <= 1 || hessian != NULL",
    "derivrequest <= 0 || gradient != NULL",
    "errorcallback != NULL",
};

std::string escape_regex(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (std::string(".[]{}()\\*+?|^$").find(c) != std::string::npos) {
      escaped += '\\';
    }
    escaped += c;
  }
  return escaped;
}

struct Export {
  const char* name;
  const char* unit;
};

void PrintTo(const Export& c, std::ostream* os) { *os << c.name; }

class ContractDeathTest : public ::testing::TestWithParam<Export> {};

// Breaks assertion `broken` (0-based) and every assertion after it that can
// be broken at the same time, with an argument count that is wrong for every
// export: the first broken assertion must be the one reported, before any
// check of the arguments.
TEST_P(ContractDeathTest, ReportsTheFirstBrokenAssertionWithItsUnit) {
  const TestPluginInstance instance(frame_test::kEighteenCompounds);
  const PropertyFunction function = instance.function(GetParam().name);
  ASSERT_NE(function, nullptr);
  double x[4] = {300.0, 1.0, 0.5, 0.5};
  double value = 0.0, gradient[4] = {}, hessian[16] = {};

  for (int broken = 0; broken < 7; ++broken) {
    SCOPED_TRACE(kAssertions[broken]);
    const int derivrequest = broken <= 3 ? 3 : (broken == 5 ? 1 : 2);
    const std::string report = "Assertion failed: " +
                               escape_regex(kAssertions[broken]) + ", file " +
                               GetParam().unit + ", line " +
                               test_support::kDigitsPattern;
    EXPECT_DEATH(function(broken > 0 ? instance.data() : nullptr, derivrequest,
                          0, broken > 1 ? x : nullptr,
                          broken > 2 ? &value : nullptr,
                          broken > 5 ? gradient : nullptr,
                          broken > 4 ? hessian : nullptr, nullptr, nullptr),
                 report);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TestPlugin, ContractDeathTest,
    ::testing::Values(Export{"mix_value", "mix_value"},
                      Export{"f3_mix", "f3_mix"},
                      Export{"water1_p", "water1"},
                      Export{"water2_pt", "water2"}),
    [](const ::testing::TestParamInfo<Export>& info) {
      return std::string(info.param.name);
    });

// The only broken contract is a null hessian with derivrequest 2: the fifth
// assertion, though gradient and errorcallback are fine.
TEST(ContractDeathTest, HessianMissingForSecondDerivatives) {
  const TestPluginInstance instance(frame_test::kEighteenCompounds);
  test_support::GuardedCall call(4);
  const double x[4] = {300.0, 1.0, 0.5, 0.5};
  EXPECT_DEATH(call.run(instance.function("mix_value"), instance.data(), 2, 4,
                        x, 0, true, false),
               escape_regex("derivrequest <= 1 || hessian != NULL"));
}

}  // namespace
