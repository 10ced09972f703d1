// Physics that the functions must obey together, checked by routes that do
// not restate their formulas: phase equilibrium at a bubble point found by
// the test, the Clausius-Clapeyron relation, and published liquid densities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"
#include "halvisk_mixture.h"

namespace {

using halvisk_test::Mixture;
using halvisk_test::R;

std::string liquid_fugacity(int k) { return "f" + std::to_string(k + 1) + "_liq"; }
std::string vapour_fugacity(int k) { return "f" + std::to_string(k + 1) + "_vap"; }

// The vapour composition in equilibrium with liquid `x` at T and P: each y_i
// makes the vapour fugacity, linear in y_i, equal the liquid one.
std::vector<double> equilibrium_vapour(const Mixture& m, double T, double P,
                                       const std::vector<double>& x) {
  std::vector<double> args = {T, P};
  args.insert(args.end(), x.size(), 0.0);
  std::vector<double> liquid_args = {T, P};
  liquid_args.insert(liquid_args.end(), x.begin(), x.end());
  std::vector<double> y(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) {
    const double f_liquid = m(liquid_fugacity(k), 0, liquid_args).value;
    const double df_dy = m(vapour_fugacity(k), 1, args).gradient[2 + k];
    y[k] = f_liquid / df_dy;
  }
  return y;
}

// Chemical potential of each component, mu_i = dG/dn_i for a molar Gibbs
// energy G = h - T s given as a function of mole fractions summing to 1.
std::vector<double> chemical_potentials(const Mixture& m, const char* h,
                                        const char* s,
                                        const std::vector<double>& args) {
  const double T = args[0];
  const host::Evaluation enthalpy = m(h, 1, args);
  const host::Evaluation entropy = m(s, 1, args);
  const std::size_t n = args.size() - 2;
  const double G = enthalpy.value - T * entropy.value;
  std::vector<double> dG(n);
  double weighted = 0;
  for (std::size_t i = 0; i < n; ++i) {
    dG[i] = enthalpy.gradient[2 + i] - T * entropy.gradient[2 + i];
    weighted += args[2 + i] * dG[i];
  }
  std::vector<double> mu(n);
  for (std::size_t i = 0; i < n; ++i) mu[i] = G + dG[i] - weighted;
  return mu;
}

struct Bubble {
  const char* what;
  std::vector<int> ids;
  double T;
  std::vector<double> x;
};

void PrintTo(const Bubble& b, std::ostream* os) { *os << b.what; }

const Bubble kBubbles[] = {
    {"methane and ethane", {1, 2}, 150, {0.3, 0.7}},
    {"ethane, water and monoethanolamine", {2, 1921, 1723}, 280,
     {0.05, 0.6, 0.35}},
};

class BubblePoint : public ::testing::TestWithParam<Bubble> {};

// The bubble pressure makes the equilibrium vapour's mole fractions sum to 1;
// found by bisection on the pressure. There the liquid fugacities sum to the
// pressure (Raoult's law), and every component's chemical potential from the
// liquid's h and s equals the one from the vapour's.
TEST_P(BubblePoint, LiquidAndVapourAreInEquilibrium) {
  const Bubble& b = GetParam();
  const Mixture m(b.ids);
  double low = 1e-4, high = 1e3;
  const auto excess = [&](double P) {
    double sum = -1;
    for (double y : equilibrium_vapour(m, b.T, P, b.x)) sum += y;
    return sum;
  };
  ASSERT_GT(excess(low), 0);
  ASSERT_LT(excess(high), 0);
  for (int step = 0; step < 200 && low < high; ++step) {
    const double mid = 0.5 * (low + high);
    if (mid == low || mid == high) break;
    (excess(mid) > 0 ? low : high) = mid;
  }
  const double P = 0.5 * (low + high);

  std::vector<double> liquid = {b.T, P};
  liquid.insert(liquid.end(), b.x.begin(), b.x.end());
  double sum = 0;
  for (std::size_t k = 0; k < b.x.size(); ++k) {
    sum += m(liquid_fugacity(k), 0, liquid).value;
  }
  EXPECT_NEAR(sum, P, 1e-12 * P);

  const std::vector<double> y = equilibrium_vapour(m, b.T, P, b.x);
  std::vector<double> vapour = {b.T, P};
  vapour.insert(vapour.end(), y.begin(), y.end());
  const std::vector<double> mu_liquid =
      chemical_potentials(m, "h_liq", "s_liq", liquid);
  const std::vector<double> mu_vapour =
      chemical_potentials(m, "h_vap", "s_vap", vapour);
  for (std::size_t i = 0; i < b.x.size(); ++i) {
    EXPECT_NEAR(mu_liquid[i], mu_vapour[i], 1e-6) << "component " << i;
  }
  // The chemical potentials differ between components by J/mol to kJ/mol,
  // so agreement to 1e-6 J/mol is not an accident.
  EXPECT_GT(std::fabs(mu_liquid[0] - mu_liquid[1]), 1);
}

INSTANTIATE_TEST_SUITE_P(Mixtures, BubblePoint, ::testing::ValuesIn(kBubbles),
                         test_support::CaseName());

struct PureCompound {
  const char* what;
  int id;
  double T;
};

void PrintTo(const PureCompound& c, std::ostream* os) { *os << c.what; }

// Well below the critical point, where the vapour is nearly ideal and the
// liquid volume negligible; monoethanolamine near its normal boiling point.
const PureCompound kClapeyron[] = {
    {"methane at 100 K (Tr 0.52)", 1, 100},
    {"water at 300 K (Tr 0.46)", 1921, 300},
    {"monoethanolamine at 443 K (Tr 0.66)", 1723, 443},
};

class ClausiusClapeyron : public ::testing::TestWithParam<PureCompound> {};

// d ln p_sat / dT = HVaporization / (R T^2). The vapour pressure and heat of
// vaporisation are independent fits, so agreement within 3 %.
TEST_P(ClausiusClapeyron, VapourPressureSlopeMatchesHeatOfVaporization) {
  const PureCompound& c = GetParam();
  const Mixture pure(std::vector<int>{c.id});
  const std::vector<double> x = {c.T, 1, 1};
  const host::Evaluation p = pure("f1_liq", 1, x);
  // J/mol: the liquid lies below the ideal gas by the heat of vaporisation.
  const double heat = pure("h_vap", 0, x).value - pure("h_liq", 0, x).value;
  const double slope = p.gradient[0] / p.value;
  const double expected = heat / (R * c.T * c.T);
  EXPECT_NEAR(slope, expected, 0.03 * expected);
}

INSTANTIATE_TEST_SUITE_P(Compounds, ClausiusClapeyron,
                         ::testing::ValuesIn(kClapeyron),
                         test_support::CaseName());

struct PublishedDensity {
  const char* what;
  int id;
  double T;
  double density;  // kg/m3
  double molar_mass;  // kg/kmol
};

void PrintTo(const PublishedDensity& d, std::ostream* os) { *os << d.what; }

const PublishedDensity kPublished[] = {
    // Saturated liquid at the normal boiling point 111.67 K: 422.36 kg/m3
    // (NIST Chemistry WebBook, methane, Setzmann and Wagner equation).
    {"methane at 111.67 K", 1, 111.67, 422.36, 16.043},
    // Liquid water at 298.15 K: 997.05 kg/m3 (IAPWS-95).
    {"water at 298.15 K", 1921, 298.15, 997.05, 18.015},
};

class PublishedLiquidDensity
    : public ::testing::TestWithParam<PublishedDensity> {};

TEST_P(PublishedLiquidDensity, CostaldIsWithinAFewPercent) {
  const PublishedDensity& d = GetParam();
  const Mixture pure(std::vector<int>{d.id});
  const double molar = 1000 * d.density / d.molar_mass;  // mol/m3
  EXPECT_NEAR(pure("rho_liq", 0, {d.T, 1, 1}).value, molar, 0.03 * molar);
}

INSTANTIATE_TEST_SUITE_P(Liquids, PublishedLiquidDensity,
                         ::testing::ValuesIn(kPublished),
                         test_support::CaseName());

}  // namespace
