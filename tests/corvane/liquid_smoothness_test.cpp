// Liquid values vary smoothly with temperature: over a run of closely spaced
// temperatures the third differences of a smooth function are far below one
// ulp, so what they show is the rounding noise of the evaluation. For the
// water + ethanol liquid near its bubble point at 0.3 bar that noise must stay
// at rounding level, as it does for the vapour functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "corvane_mixture.h"

namespace corvane_test {
namespace {

// The largest third difference of `function` over `count` temperatures
// `step` apart from T0, in ulps of the first value.
double third_difference_noise(const CorvaneMixture& mixture, const std::string& function,
                              double T0, double step, int count,
                              const std::vector<double>& rest) {
  std::vector<double> values;
  for (int k = 0; k < count; ++k) {
    std::vector<double> x = {T0 + k * step};
    x.insert(x.end(), rest.begin(), rest.end());
    values.push_back(mixture.evaluate(function, 0, x).value);
  }
  double largest = 0;
  for (int k = 0; k + 3 < count; ++k) {
    const double third = values[k + 3] - 3 * values[k + 2] + 3 * values[k + 1] - values[k];
    largest = std::max(largest, std::fabs(third));
  }
  const double ulp = std::nextafter(std::fabs(values[0]), INFINITY) - std::fabs(values[0]);
  return largest / ulp;
}

TEST(CorvaneLiquidSmoothness, ThirdDifferencesOverTemperatureStayAtRoundingLevel) {
  const CorvaneMixture mixture({kWater, kEthanol});
  const std::vector<double> rest = {0.3, 0.7, 0.3};  // P, mole fractions
  for (const char* function : {"rho_liq", "f1_liq", "f2_liq"}) {
    const double noise = third_difference_noise(mixture, function, 316.33, 1e-9, 200, rest);
    EXPECT_LT(noise, 1000) << function;
  }
}

}  // namespace
}  // namespace corvane_test
