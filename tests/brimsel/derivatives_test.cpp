// Every gradient and Hessian entry of the nine functions agrees with central
// differences of the value and of the gradient: liquid states for region 1,
// steam states for region 2, and pressures along the saturation line for
// Tsat_p and the wet-steam functions at qualities 0, 0.3 and 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brimsel_library.h"
#include "case_name.h"
#include "derivative_check.h"

namespace {

struct Case {
  std::string function;
  std::vector<double> x;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.function << " at";
  for (double v : c.x) *os << ' ' << v;
}

class BrimselDerivatives : public brimsel_test::BrimselTest,
                           public ::testing::WithParamInterface<Case> {};

TEST_P(BrimselDerivatives, AgreeWithDifferences) {
  EXPECT_TRUE(test_support::check_derivatives(
      brimsel_test::plugin(), data(), GetParam().function, GetParam().x));
}

// Cases of `functions` at each point of `points`.
std::vector<Case> cases(const std::vector<std::string>& functions,
                        const std::vector<std::vector<double>>& points) {
  std::vector<Case> all;
  for (const std::string& f : functions) {
    for (const std::vector<double>& x : points) all.push_back({f, x});
  }
  return all;
}

// (p [bar], T [K]) of liquid water, from near the triple point to 1000 bar.
const std::vector<std::vector<double>> kLiquidStates = {
    {0.01, 280}, {1, 300}, {30, 300}, {800, 300}, {30, 500}, {200, 600}};
// (p [bar], T [K]) of steam, from 0.035 bar to 1000 bar.
const std::vector<std::vector<double>> kSteamStates = {
    {0.035, 300}, {0.035, 700}, {1, 400}, {300, 700}, {10, 1000}, {100, 900}};
// Pressures [bar] along the saturation line, from 0.01 bar to 200 bar.
const std::vector<double> kSaturationPressures = {0.01, 1, 10, 100, 200};

std::vector<std::vector<double>> saturation_points() {
  std::vector<std::vector<double>> points;
  for (double p : kSaturationPressures) points.push_back({p});
  return points;
}

std::vector<std::vector<double>> wet_points() {
  std::vector<std::vector<double>> points;
  for (double p : kSaturationPressures) {
    for (double quality : {0.0, 0.3, 1.0}) points.push_back({p, quality});
  }
  return points;
}

INSTANTIATE_TEST_SUITE_P(Liquid, BrimselDerivatives,
                         ::testing::ValuesIn(cases({"Hliq_pt", "sliq_pt",
                                                    "vliq_pt"},
                                                   kLiquidStates)),
                         test_support::CaseName());
INSTANTIATE_TEST_SUITE_P(Steam, BrimselDerivatives,
                         ::testing::ValuesIn(cases(
                             {"Hvap_pt", "svap_pt", "vvap_pt"}, kSteamStates)),
                         test_support::CaseName());
INSTANTIATE_TEST_SUITE_P(Saturation, BrimselDerivatives,
                         ::testing::ValuesIn(cases({"Tsat_p"},
                                                   saturation_points())),
                         test_support::CaseName());
INSTANTIATE_TEST_SUITE_P(WetSteam, BrimselDerivatives,
                         ::testing::ValuesIn(cases({"Htit_px", "stit_px"},
                                                   wet_points())),
                         test_support::CaseName());

}  // namespace
