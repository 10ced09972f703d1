// The densities of pure compounds within 1e-15 to 1e-7 (relative) of the
// model's own critical point, where the three roots of the cubic meet, against
// an exact evaluation (tools/corvane-critical-reference.py: the triple root
// from the compound's constants, roots of the cubic at 80 digits). There the
// root is determined by T and P only to about the cube root of their
// rounding, and the reference gives, besides rho and d rho / dP, their 1-ulp
// spread: how far the exact function moves when T and P move to neighbouring
// doubles. Each must agree with the exact value to within 20 times that spread
// plus 1e-14 of itself. Near a spinodal, where two roots meet, the density
// must be the exact one of the state or of a neighbouring state.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "corvane_mixture.h"
#include "tab_separated.h"

namespace corvane_test {
namespace {

constexpr double kSpreads = 20;
constexpr double kRelative = 1e-14;

struct CriticalState {
  double T, P;
  std::string function;
  double rho, rho_spread;
  double rho_P, rho_P_spread;
};

std::map<int, std::vector<CriticalState>> states_by_compound() {
  std::map<int, std::vector<CriticalState>> states;
  for (const std::vector<std::string>& f :
       test_support::read_tab_separated(CRITICAL_POINT_REFERENCE)) {
    if (f.empty() || f[0].empty() || f[0][0] == '#') continue;
    states[std::stoi(f.at(0))].push_back(
        {std::stod(f.at(1)), std::stod(f.at(2)), f.at(3), std::stod(f.at(4)),
         std::stod(f.at(5)), std::stod(f.at(6)), std::stod(f.at(7))});
  }
  return states;
}

// A complaint when `actual` misses `exact` by more than the allowance.
std::string mismatch(const char* what, double actual, double exact, double spread) {
  const double error = std::fabs(actual - exact);
  if (error <= kSpreads * spread + kRelative * std::fabs(exact)) return "";
  std::ostringstream out;
  out.precision(17);
  out << ' ' << what << ' ' << actual << " against " << exact << " (relative error "
      << error / std::fabs(exact) << ", " << error / spread << " times the 1-ulp spread)";
  return out.str();
}

class CorvaneCriticalPoint : public ::testing::TestWithParam<int> {};

TEST_P(CorvaneCriticalPoint, DensityAndPressureSlopeWithinTheSpreadOfTheInputs) {
  const std::vector<CriticalState> states = states_by_compound().at(GetParam());
  ASSERT_FALSE(states.empty());
  const CorvaneMixture pure({GetParam()});
  for (const CriticalState& s : states) {
    const host::Evaluation e = pure.evaluate(s.function, 1, {s.T, s.P, 1});
    ASSERT_EQ(e.status, 0);
    const std::string faults = mismatch("rho", e.value, s.rho, s.rho_spread) +
                               mismatch("drho/dP", e.gradient[1], s.rho_P, s.rho_P_spread);
    std::ostringstream state;
    state.precision(17);
    state << s.function << " at " << s.T << " K, " << s.P << " bar:";
    EXPECT_TRUE(faults.empty()) << state.str() << faults;
  }
}

// Methane, ethane, nitrogen, carbon dioxide, water and n-nonacosane.
INSTANTIATE_TEST_SUITE_P(Compounds, CorvaneCriticalPoint,
                         ::testing::Values(1, 2, 905, 909, 1921, 82),
                         test_support::CaseName());

// Within an ulp of a spinodal two roots of the cubic meet and the exact
// density jumps between neighbouring doubles, so no spread bounds it; but
// the density returned must be that of the state or of one of its neighbours
// one ulp away in T and P, to the square root of the rounding that
// determines a double root (a step off the meeting roots misses them all).
constexpr double kDoubleRootRelative = 1e-7;

TEST(CorvaneSpinodal, DensityIsThatOfTheStateOrOfANeighbour) {
  int states = 0;
  for (const std::vector<std::string>& f :
       test_support::read_tab_separated(SPINODAL_REFERENCE)) {
    if (f.empty() || f[0].empty() || f[0][0] == '#') continue;
    ++states;
    const double T = std::stod(f.at(1));
    const double P = std::stod(f.at(2));
    const std::string& function = f.at(3);
    const host::Evaluation e = CorvaneMixture({std::stoi(f.at(0))}).evaluate(function, 0, {T, P, 1});
    ASSERT_EQ(e.status, 0);
    double nearest = INFINITY;
    std::istringstream exact(f.at(4));
    for (std::string item; std::getline(exact, item, ',');) {
      const double rho = std::stod(item);
      nearest = std::fmin(nearest, std::fabs(e.value - rho) / rho);
    }
    std::ostringstream state;
    state.precision(17);
    state << function << " of compound " << f.at(0) << " at " << T << " K, " << P
          << " bar: " << e.value << ", relative error " << nearest
          << " against the nearest neighbour's exact density";
    EXPECT_LE(nearest, kDoubleRootRelative) << state.str();
  }
  EXPECT_GT(states, 0);
}

}  // namespace
}  // namespace corvane_test
