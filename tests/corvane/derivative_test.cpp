// Every gradient and Hessian entry of every Corvane function against central
// differences, for both phases, one to three components with non-zero
// interaction parameters, at states with one and with three real roots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane_mixture.h"
#include "derivative_check.h"

namespace corvane_test {
namespace {

struct DerivativeCase {
  const char* name;
  std::vector<int> ids;
  std::vector<double> aij;
  std::vector<double> x;  // T, P, mole fractions
};

void PrintTo(const DerivativeCase& c, std::ostream* os) { *os << c.name; }

// Every case, three-root states included, uses the default step and noise
// bound: the liquid root is accurate to rounding as a root of the cubic, so
// its functions' differences are as clean as the vapour's.
const DerivativeCase kCases[] = {
    // Compressed liquid, one real root.
    {"MethaneLiquid", {kMethane}, {}, {150, 20, 1}},
    // Below the vapour pressure: three real roots.
    {"MethaneThreeRoots", {kMethane}, {}, {150, 5, 1}},
    {"MethaneGas", {kMethane}, {}, {300, 50, 1}},
    {"BinaryThreeRoots", {kMethane, kEthane}, {0.01}, {150, 5, 0.6, 0.4}},
    {"BinaryOneRoot", {kMethane, kEthane}, {0.01}, {200, 30, 0.6, 0.4}},
    {"BinaryUnnormalised", {kMethane, kEthane}, {0.01}, {300, 10, 0.7, 0.5}},
    {"TernaryThreeRoots", {kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005},
     {150, 5, 0.5, 0.3, 0.2}},
    {"TernaryGas", {kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005},
     {350, 40, 0.5, 0.3, 0.2}},
    // A liquid below 1 bar, three real roots: its pressure derivatives
    // magnify any error of the root by about 1e5.
    {"WaterThreeRoots", {kWater}, {}, {300, 0.1, 1}},
};

// Every function that the mixture of `n` components answers.
std::vector<std::string> functions_of(int n) {
  std::vector<std::string> names;
  for (const char* phase : {"_liq", "_vap"}) {
    for (const char* property : {"rho", "h", "s"}) names.push_back(property + std::string(phase));
    for (int K = 1; K <= n; ++K) names.push_back("f" + std::to_string(K) + phase);
  }
  return names;
}

class CorvaneDerivatives : public ::testing::TestWithParam<DerivativeCase> {};

TEST_P(CorvaneDerivatives, MatchCentralDifferences) {
  const DerivativeCase& c = GetParam();
  const CorvaneMixture mixture(c.ids, c.aij);
  for (const std::string& function : functions_of(static_cast<int>(c.ids.size()))) {
    EXPECT_TRUE(test_support::check_derivatives(corvane_plugin(), mixture.data(),
                                                function, c.x))
        << function;
  }
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneDerivatives, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane_test
