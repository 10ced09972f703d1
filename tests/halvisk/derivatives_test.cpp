// Every Halvisk function's gradient and Hessian against central differences,
// for one, two and three components, with mole fractions away from 0 and
// temperatures below each compound's critical temperature and the upper limit
// of its heat-of-vaporisation correlation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "derivative_check.h"
#include "halvisk_mixture.h"

namespace {

using halvisk_test::halvisk;
using halvisk_test::Mixture;

struct Point {
  const char* what;
  std::vector<int> ids;
  std::vector<double> x;  // T, P, mole fractions
};

void PrintTo(const Point& p, std::ostream* os) { *os << p.what; }

// IDs: 1 methane (Tc 190.56 K), 2 ethane (305.32 K), 1921 water (647.14 K),
// 1723 monoethanolamine (671.4 K, vapour pressure by equation 10).
const Point kPoints[] = {
    {"methane", {1}, {112, 1.5, 1}},
    {"methane near its critical point", {1}, {185, 20, 1}},
    {"monoethanolamine", {1723}, {443, 1, 1}},
    {"methane and ethane", {1, 2}, {150, 3, 0.4, 0.6}},
    {"unnormalised methane and ethane", {1, 2}, {130, 0.7, 0.3, 0.9}},
    {"ethane, water and monoethanolamine", {2, 1921, 1723},
     {280, 5, 0.2, 0.5, 0.3}},
    {"water, monoethanolamine and ethane", {1921, 1723, 2},
     {300, 1, 0.25, 0.15, 0.6}},
};

// The functions that an instance of n components offers.
std::vector<std::string> functions_for(int n) {
  std::vector<std::string> names = {"rho_liq", "rho_vap", "h_liq",
                                    "h_vap",   "s_liq",   "s_vap"};
  for (int k = 1; k <= n; ++k) {
    names.push_back("f" + std::to_string(k) + "_liq");
    names.push_back("f" + std::to_string(k) + "_vap");
  }
  return names;
}

class HalviskDerivatives : public ::testing::TestWithParam<Point> {};

TEST_P(HalviskDerivatives, AgreeWithCentralDifferences) {
  const Point& p = GetParam();
  const Mixture mixture(p.ids);
  for (const std::string& name : functions_for(static_cast<int>(p.ids.size()))) {
    EXPECT_TRUE(test_support::check_derivatives(halvisk(), mixture.data(),
                                                name, p.x));
  }
}

INSTANTIATE_TEST_SUITE_P(Mixtures, HalviskDerivatives,
                         ::testing::ValuesIn(kPoints),
                         test_support::CaseName());

}  // namespace
