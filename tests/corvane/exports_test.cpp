// All 42 property functions answer through the stand-in host for a mixture of
// 18 components, each with its own source unit in its contract assertions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corvane_mixture.h"

namespace corvane_test {
namespace {

// The first 18 compound IDs of the database.
const std::vector<int> kEighteen = {1,  2,  3,  4,  5,  7,  8,  9,  11,
                                    12, 13, 14, 15, 17, 18, 19, 20, 21};

std::vector<std::string> all_functions() {
  std::vector<std::string> names = {"rho_liq", "rho_vap", "h_liq", "h_vap", "s_liq", "s_vap"};
  for (int K = 1; K <= 18; ++K) {
    names.push_back("f" + std::to_string(K) + "_liq");
    names.push_back("f" + std::to_string(K) + "_vap");
  }
  return names;
}

TEST(CorvaneExports, EveryFunctionAnswersForEighteenComponents) {
  const CorvaneMixture mixture(kEighteen, std::vector<double>(18 * 17 / 2, 0.01));
  std::vector<double> x = {400, 5};
  for (int i = 0; i < 18; ++i) x.push_back(1.0 / 18);
  for (const std::string& name : all_functions()) {
    const host::Evaluation e = mixture.evaluate(name, 2, x);
    EXPECT_EQ(e.status, 0) << name;
    EXPECT_TRUE(e.errors.empty()) << name;
    EXPECT_TRUE(std::isfinite(e.value)) << name;
    EXPECT_TRUE(std::isfinite(e.hessian.back())) << name;
  }
}

// A fugacity whose component is not among the call's mole fractions is
// refused before anything is read from the block.
TEST(CorvaneExports, FugacityOfASlotBeyondTheCallIsRefused) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const host::Evaluation e = mixture.evaluate("f3_vap", 0, {300, 10, 0.5, 0.5});
  EXPECT_EQ(e.status, 0);  // what the recording callback returned
  ASSERT_EQ(e.errors.size(), 1u);
  EXPECT_EQ(e.errors[0].code, 1);
  EXPECT_EQ(e.errors[0].text, "5 or more arguments expected. Called with 4");
  EXPECT_EQ(e.value, 0.0);
}

// A broken contract names the function that was called.
TEST(CorvaneExportsDeathTest, ContractAssertionNamesTheFunction) {
  const CorvaneMixture mixture({kMethane});
  const std::vector<double> x = {300, 10, 1};
  for (const std::string& name : {std::string("s_vap"), std::string("f1_liq")}) {
    double value = 0;
    EXPECT_DEATH(corvane_plugin().function(name)(mixture.data(), 3, 3, x.data(), &value,
                                                 nullptr, nullptr,
                                                 &host::Plugin::record_error, nullptr),
                 name);
  }
}

}  // namespace
}  // namespace corvane_test
