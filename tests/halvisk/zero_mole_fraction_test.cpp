// The entropy functions of both phases drop the whole term of a component
// whose mole fraction is exactly 0, of either sign: its value is the other
// components' alone and its own mole-fraction entries are 0. A NaN mole
// fraction is not 0 and makes the value NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "case_name.h"
#include "halvisk_mixture.h"

namespace {

using halvisk_test::hessian;
using halvisk_test::Mixture;

struct Absent {
  const char* what;
  const char* function;
  double fraction;  // of ethane, beside methane at mole fraction 1
};

void PrintTo(const Absent& a, std::ostream* os) { *os << a.what; }

const Absent kAbsent[] = {
    {"s_vap, +0", "s_vap", 0.0},
    {"s_vap, -0", "s_vap", -0.0},
    {"s_liq, +0", "s_liq", 0.0},
    {"s_liq, -0", "s_liq", -0.0},
};

class EntropyOfAnAbsentComponent : public ::testing::TestWithParam<Absent> {};

TEST_P(EntropyOfAnAbsentComponent, IsDropped) {
  const Absent& a = GetParam();
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture methane(std::vector<int>{1});
  const host::Evaluation e = pair(a.function, 2, {150, 2, 1, a.fraction});
  const host::Evaluation alone = methane(a.function, 2, {150, 2, 1});
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.value, alone.value);
  EXPECT_EQ(e.gradient[2], alone.gradient[2]);
  EXPECT_EQ(e.gradient[3], 0);
  EXPECT_EQ(hessian(e, 3, 3), 0);
  EXPECT_EQ(hessian(e, 2, 3), 0);
}

INSTANTIATE_TEST_SUITE_P(Fractions, EntropyOfAnAbsentComponent,
                         ::testing::ValuesIn(kAbsent),
                         test_support::CaseName());

TEST(EntropyOfAnAbsentComponent, NaNIsNotZero) {
  const Mixture pair(std::vector<int>{1, 2});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const char* function : {"s_vap", "s_liq"}) {
    SCOPED_TRACE(function);
    const host::Evaluation e = pair(function, 2, {150, 2, 1, nan});
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(std::isnan(e.value));
    EXPECT_TRUE(std::isnan(e.gradient[3]));
  }
}

}  // namespace
