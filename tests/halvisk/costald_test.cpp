// rho_liq by COSTALD. Reference values were worked with python3's decimal
// module at 40 digits from the published correlation (Hankinson and Thomson,
// AIChE J. 25 (1979) 653) and the database's COSTLD, SRKacentric and
// Tcritical: methane 0.09939 m3/kmol, 0.0074, 190.56 K; ethane 0.14575,
// 0.0983, 305.32 K.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.h"
#include "halvisk_mixture.h"

namespace {

using halvisk_test::hessian;
using halvisk_test::Mixture;

struct Density {
  const char* what;
  std::vector<int> ids;
  std::vector<double> x;
  double expected;  // mol/m3
};

void PrintTo(const Density& d, std::ostream* os) { *os << d.what; }

const Density kDensities[] = {
    {"pure methane at 100 K", {1}, {100, 1, 1}, 27432.597121320126},
    // Fractions are not normalised: S scales with x^2, V*m with x.
    {"methane at mole fraction 0.5", {1}, {100, 1, 0.5}, 80257.691877439633},
    {"methane and ethane 0.4 / 0.6 at 150 K", {1, 2}, {150, 1, 0.4, 0.6},
     21140.376995352683},
    // Tr = 1: V0 = 1 and rho = 1000 / (V* (1 - w N(1) / (1 - 1.00001))).
    {"pure methane at its critical temperature", {1}, {190.56, 1, 1},
     10056.165290120536},
};

class CostaldDensity : public ::testing::TestWithParam<Density> {};

TEST_P(CostaldDensity, MatchesTheCorrelation) {
  const Density& d = GetParam();
  const Mixture mixture(d.ids);
  const host::Evaluation e = mixture("rho_liq", 0, d.x);
  EXPECT_EQ(e.status, 0);
  EXPECT_NEAR(e.value, d.expected, 1e-12 * d.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CostaldDensity, ::testing::ValuesIn(kDensities),
                         test_support::CaseName());

TEST(CostaldDensity, PressureRowAndColumnAreZero) {
  const Mixture mixture(std::vector<int>{1, 2});
  const host::Evaluation e = mixture("rho_liq", 2, {150, 4, 0.4, 0.6});
  EXPECT_EQ(e.gradient[1], 0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(hessian(e, 1, k), 0);
    EXPECT_EQ(hessian(e, k, 1), 0);
    if (k != 1) {
      EXPECT_NE(e.gradient[k], 0);
      EXPECT_NE(hessian(e, 0, k), 0);
    }
  }
  EXPECT_NE(hessian(e, 2, 3), 0);
}

// An absent compound (mole fraction 0) leaves the value of the other alone
// but keeps its derivative entries.
TEST(CostaldDensity, AbsentCompoundKeepsItsDerivative) {
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture ethane(std::vector<int>{2});
  const host::Evaluation e = pair("rho_liq", 1, {150, 1, 0, 1});
  EXPECT_NEAR(e.value, ethane("rho_liq", 0, {150, 1, 1}).value, 1e-9);
  EXPECT_NE(e.gradient[2], 0);
}

TEST(CostaldDensity, AtTheCriticalTemperatureOnlyTheValueIsFinite) {
  const Mixture methane(std::vector<int>{1});
  const host::Evaluation e = methane("rho_liq", 2, {190.56, 1, 1});
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(std::isfinite(e.value));
  EXPECT_TRUE(std::isnan(e.gradient[0]));
  EXPECT_TRUE(std::isnan(e.gradient[2]));
}

TEST(CostaldDensity, AbovePseudoCriticalTemperatureIsNaN) {
  const Mixture methane(std::vector<int>{1});
  const host::Evaluation e = methane("rho_liq", 2, {200, 1, 1});
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(e.errors.empty());
  EXPECT_TRUE(std::isnan(e.value));
  EXPECT_TRUE(std::isnan(e.gradient[0]));
  EXPECT_TRUE(std::isnan(hessian(e, 2, 2)));
}

// N-eicosane (ID 73) and cyclobutane (ID 102) have no COSTALD volume
// (COSTLD 0): a mixture of only such compounds has V*m = S = 0, so 0 / 0 for
// the pseudo-critical temperature, and the value is NaN with status 0.
TEST(CostaldDensity, NoCharacteristicVolumeGivesNaN) {
  const Mixture mixture(std::vector<int>{73, 102});
  const host::Evaluation e = mixture("rho_liq", 2, {300, 1, 0.5, 0.5});
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(e.errors.empty());
  EXPECT_TRUE(std::isnan(e.value));
}

}  // namespace
