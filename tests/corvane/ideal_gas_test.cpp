// The ideal-gas enthalpy and entropy of a pure compound and their
// temperature derivatives.
#include "compounds/ideal_gas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "case_name.h"

namespace {

// Methane, the first row of the compound database.
const compounds::HeatCapacity kMethaneCp{37981, -74.622, 0.3019, -0.00028327,
                                         9.0711e-08};
// Reference enthalpy (J/kmol) and entropy (J/(kmol K)) that h_ig and s_ig return unchanged at
// 298.15 K.
constexpr double kMethaneHf = -7.452e7;
constexpr double kMethaneSo = 186270;

// EXPECT_EQ rather than NEAR: at 298.15 K the temperature-dependent part must vanish exactly, so a
// zero reference enthalpy gives exactly 0.
TEST(IdealGas, ReferenceTemperatureGivesTheDatabaseValuesExactly) {
  EXPECT_EQ(compounds::h_ig(kMethaneCp, kMethaneHf, 298.15, 0).value, kMethaneHf);
  EXPECT_EQ(compounds::s_ig(kMethaneCp, kMethaneSo, 298.15, 0).value, kMethaneSo);
  EXPECT_EQ(compounds::h_ig(kMethaneCp, 0, 298.15, 0).value, 0.0);
}

// Heat capacity of methane at 298.15 K, from the polynomial evaluated with
// python3's fractions: 35778.50957047146 J/(kmol K).
TEST(IdealGas, SlopesAreTheHeatCapacity) {
  const double T = 298.15;
  const compounds::TemperatureFunction h = compounds::h_ig(kMethaneCp, kMethaneHf, T, 1);
  const compounds::TemperatureFunction s = compounds::s_ig(kMethaneCp, kMethaneSo, T, 1);
  EXPECT_NEAR(h.dT, 35778.50957047146, 1e-10 * 35778.5);
  // Since dh/dT = cp and ds/dT = cp / T, the entropy slope is the enthalpy slope divided by T,
  // within a few roundings.
  EXPECT_NEAR(s.dT, h.dT / T, 1e-14 * h.dT / T);
}

class IdealGasDifferences : public ::testing::TestWithParam<double> {};

// Derivatives against central differences in long double arithmetic, over
// and beyond the polynomial's range (no clipping).
TEST_P(IdealGasDifferences, DerivativesMatchCentralDifferences) {
  const double T = GetParam();
  // A step of 1e-5 T: at 20 K it is 2e-4 K, at 3000 K it is 0.03 K.
  const double step = 1e-5 * T;
  using F = compounds::TemperatureFunction (*)(const compounds::HeatCapacity&,
                                               double, double, int);
  for (F f : {F(compounds::h_ig), F(compounds::s_ig)}) {
    // The reference 1e5 only shifts the value, so the differences do not depend on it; order 2
    // fills dTT for the curvature check.
    const compounds::TemperatureFunction mid = f(kMethaneCp, 1e5, T, 2);
    const compounds::TemperatureFunction up = f(kMethaneCp, 1e5, T + step, 2);
    const compounds::TemperatureFunction down = f(kMethaneCp, 1e5, T - step, 2);
    // The differences are taken in long double so that subtracting two nearly equal values loses
    // fewer digits.
    const long double dT = ((long double)up.value - down.value) / (2 * step);
    const long double dTT = ((long double)up.dT - down.dT) / (2 * step);
    EXPECT_NEAR(mid.dT, (double)dT, 1e-6 * std::fabs(mid.dT)) << T;
    EXPECT_NEAR(mid.dTT, (double)dTT, 1e-5 * std::fabs(mid.dTT)) << T;
  }
  const double cp = compounds::h_ig(kMethaneCp, 0, T, 1).dT;
  const double s_T = compounds::s_ig(kMethaneCp, 0, T, 1).dT;
  // With zero references, T times the entropy slope must reproduce cp.
  EXPECT_NEAR(s_T * T, cp, 1e-12 * std::fabs(cp)) << T;
}

INSTANTIATE_TEST_SUITE_P(Temperatures, IdealGasDifferences,
                         ::testing::Values(20.0, 150.0, 298.15, 700.0, 3000.0),
                         test_support::CaseName());

TEST(IdealGas, OrderZeroLeavesTheDerivativesZero) {
  const compounds::TemperatureFunction h = compounds::h_ig(kMethaneCp, kMethaneHf, 400, 0);
  EXPECT_EQ(h.dT, 0.0);
  EXPECT_EQ(h.dTT, 0.0);
}

TEST(IdealGas, ZeroTemperatureLeavesTheEnthalpyFiniteAndTheEntropyNot) {
  const compounds::TemperatureFunction h = compounds::h_ig(kMethaneCp, kMethaneHf, 0, 2);
  EXPECT_TRUE(std::isfinite(h.value));
  // At T = 0 the heat capacity reduces to its coefficient A and its temperature slope to B.
  EXPECT_EQ(h.dT, kMethaneCp.A);
  EXPECT_EQ(h.dTT, kMethaneCp.B);
  const compounds::TemperatureFunction s = compounds::s_ig(kMethaneCp, kMethaneSo, 0, 2);
  // The A ln T term of the entropy makes it -infinity at 0 K; at a negative T the logarithm gives
  // NaN.
  EXPECT_EQ(s.value, -INFINITY);
  EXPECT_EQ(s.dT, INFINITY);    // A / T with A > 0
  EXPECT_EQ(s.dTT, -INFINITY);  // -A / T^2
  EXPECT_TRUE(std::isnan(compounds::s_ig(kMethaneCp, kMethaneSo, -1, 0).value));
}

}  // namespace
