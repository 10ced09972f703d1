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
  test_support::DerivativeTolerance tolerance;
};

// Where the cubic has three real roots, the smallest comes from the deflated
// quadratic, whose constant term is a small difference of larger numbers:
// that root carries a relative rounding of about 1e-12 that varies from state
// to state, and the liquid functions' pressure slopes, themselves small
// differences, magnify it to about 1e-9. A larger step and noise bound admit
// that rounding and still reject a wrong term; the analytic entries agree
// with a 40-digit evaluation of the exact root to 1e-8.
const test_support::DerivativeTolerance kRounding{};
const test_support::DerivativeTolerance kThreeRoots{1e-3, 1e-3, 1e-6, 1e-9};

const DerivativeCase kCases[] = {
    // Compressed liquid, one real root.
    {"MethaneLiquid", {kMethane}, {}, {150, 20, 1}, kRounding},
    // Below the vapour pressure: three real roots.
    {"MethaneThreeRoots", {kMethane}, {}, {150, 5, 1}, kThreeRoots},
    {"MethaneGas", {kMethane}, {}, {300, 50, 1}, kRounding},
    {"BinaryThreeRoots", {kMethane, kEthane}, {0.01}, {150, 5, 0.6, 0.4}, kThreeRoots},
    {"BinaryOneRoot", {kMethane, kEthane}, {0.01}, {200, 30, 0.6, 0.4}, kRounding},
    {"BinaryUnnormalised", {kMethane, kEthane}, {0.01}, {300, 10, 0.7, 0.5}, kRounding},
    {"TernaryThreeRoots", {kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005},
     {150, 5, 0.5, 0.3, 0.2}, kThreeRoots},
    {"TernaryGas", {kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005},
     {350, 40, 0.5, 0.3, 0.2}, kRounding},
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
                                                function, c.x, c.tolerance))
        << function;
  }
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneDerivatives, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane_test
