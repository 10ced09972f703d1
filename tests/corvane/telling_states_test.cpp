// Corvane at the states that show the root choice and the edges of the model:
// three real roots, a negative liquid root, P = 0, zero and negative mole
// fractions, arguments that are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compounds/ideal_gas.h"
#include "corvane_mixture.h"
#include "derivative_check.h"

namespace corvane_test {
namespace {

constexpr double kR = 8.314472;

bool finite(const host::Evaluation& e) {
  if (!std::isfinite(e.value)) return false;
  for (double g : e.gradient) if (!std::isfinite(g)) return false;
  for (double h : e.hessian) if (!std::isfinite(h)) return false;
  return true;
}

void expect_success(const host::Evaluation& e) {
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(e.errors.empty());
}

TEST(CorvaneRootChoice, ThreeRootsSeparateThePhases) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const std::vector<double> x = {150, 1, 0.5, 0.5};
  const host::Evaluation rho_liq = mixture.evaluate("rho_liq", 0, x);
  const host::Evaluation rho_vap = mixture.evaluate("rho_vap", 0, x);
  EXPECT_GT(rho_liq.value, 100 * rho_vap.value);
  // The vapour root is close to 1, the liquid root a few thousandths.
  const double Z_vap = 1e5 * x[1] / (kR * x[0] * rho_vap.value);
  const double Z_liq = 1e5 * x[1] / (kR * x[0] * rho_liq.value);
  EXPECT_GT(Z_vap, 0.95);
  EXPECT_LT(Z_vap, 1.0);
  EXPECT_GT(Z_liq, 0.001);
  EXPECT_LT(Z_liq, 0.01);
  // The liquid lies below the vapour by about the heat of vaporisation.
  const double h_gap = mixture.evaluate("h_vap", 0, x).value -
                       mixture.evaluate("h_liq", 0, x).value;
  EXPECT_GT(h_gap, 5000);
  EXPECT_LT(h_gap, 20000);
  EXPECT_LT(mixture.evaluate("s_liq", 0, x).value,
            mixture.evaluate("s_vap", 0, x).value - 30);
}

TEST(CorvaneRootChoice, OneRootGivesBothPhasesTheSameResults) {
  const CorvaneMixture mixture({kMethane, kEthane}, {0.01});
  const std::vector<double> x = {300, 10, 0.5, 0.5};
  for (const char* property : {"rho", "h", "s", "f1", "f2"}) {
    const host::Evaluation liq = mixture.evaluate(std::string(property) + "_liq", 2, x);
    const host::Evaluation vap = mixture.evaluate(std::string(property) + "_vap", 2, x);
    expect_success(liq);
    EXPECT_EQ(liq.value, vap.value) << property;
    EXPECT_EQ(liq.gradient, vap.gradient) << property;
    EXPECT_EQ(liq.hessian, vap.hessian) << property;
  }
}

TEST(CorvaneRootChoice, FugacitiesOfThreeRootStateDifferByPhase) {
  const CorvaneMixture mixture({kMethane, kEthane}, {0.01});
  const std::vector<double> x = {150, 5, 0.6, 0.4};
  const double ratio1 = mixture.evaluate("f1_liq", 0, x).value /
                        mixture.evaluate("f1_vap", 0, x).value;
  const double ratio2 = mixture.evaluate("f2_liq", 0, x).value /
                        mixture.evaluate("f2_vap", 0, x).value;
  EXPECT_GT(ratio1, 1.5);
  EXPECT_LT(ratio1, 3.0);
  EXPECT_LT(ratio2, 0.1);
}

TEST(CorvaneRootChoice, HotDenseStateGivesLiquidTheNegativeRoot) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const std::vector<double> x = {1000, 100, 0.5, 0.5};
  const host::Evaluation rho_liq = mixture.evaluate("rho_liq", 2, x);
  expect_success(rho_liq);
  EXPECT_LT(rho_liq.value, 0);
  EXPECT_GT(mixture.evaluate("rho_vap", 0, x).value, 0);

  const host::Evaluation s_liq = mixture.evaluate("s_liq", 1, x);
  expect_success(s_liq);
  EXPECT_TRUE(std::isnan(s_liq.value));
  // Zp / Zm is negative there: ln(Zp / Zm) and the enthalpy are not a number.
  const host::Evaluation h_liq = mixture.evaluate("h_liq", 1, x);
  expect_success(h_liq);
  EXPECT_TRUE(std::isnan(h_liq.value));
  EXPECT_TRUE(std::isfinite(mixture.evaluate("h_vap", 0, x).value));
  EXPECT_TRUE(finite(mixture.evaluate("s_vap", 2, x)));

  const host::Evaluation f1_liq = mixture.evaluate("f1_liq", 2, x);
  expect_success(f1_liq);
  EXPECT_TRUE(std::isnan(f1_liq.value));
  const double f1_vap = mixture.evaluate("f1_vap", 0, x).value;
  EXPECT_NEAR(f1_vap, 0.5 * 100, 0.05 * 50);
}

// Pure methane at 400 K and 199 bar with the unnormalised mole fraction
// 1.8131186894876201, found by a separate script that evaluates A, B and the
// cubic's coefficients in double arithmetic and searches neighbouring doubles
// for c2^2 - 3 c1 == 0 exactly: the cubic is (Z - Zinf)^3 + Finf with
// Finf = -0.169, whose slope at the inflection point is 0. Its one real root,
// from mpmath polyroots at 50 digits on the same double coefficients, is
// Z = 0.78957662718092071854, rho = 7578.166204144164641 mol/m3; both phases
// take it.
TEST(CorvaneRootChoice, FlatInflectionTakesTheRealCubeRoot) {
  const CorvaneMixture methane({kMethane});
  const std::vector<double> x = {400, 199, 1.8131186894876201};
  for (const char* rho : {"rho_liq", "rho_vap"}) {
    const host::Evaluation e = methane.evaluate(rho, 0, x);
    expect_success(e);
    EXPECT_NEAR(e.value, 7578.166204144164641, 1e-12 * 7578.2) << rho;
  }
}

TEST(CorvaneEdges, ZeroPressureIsTheIdealGasForTheVapour) {
  const CorvaneMixture mixture({kMethane, kEthane, kPropane});
  const double T = 298.15;
  const std::vector<double> x = {T, 0, 0.2, 0.5, 0.3};
  const host::Evaluation rho_vap = mixture.evaluate("rho_vap", 1, x);
  expect_success(rho_vap);
  EXPECT_EQ(rho_vap.value, 0.0);
  EXPECT_DOUBLE_EQ(rho_vap.gradient[1], 1e5 / (kR * T));
  EXPECT_TRUE(std::isnan(mixture.evaluate("rho_liq", 0, x).value));

  // IGHf of methane, ethane and propane in the compound database, J/kmol.
  const double IGHf[] = {-7.452e7, -8.382e7, -1.0468e8};
  const host::Evaluation h_vap = mixture.evaluate("h_vap", 1, x);
  // Z = 1 and Lz = 0 leave no departure: the value is the ideal-gas sum,
  // accumulated slot by slot as 0.001 (z_i h_i) + sum.
  double ideal = 0;
  for (int i = 0; i < 3; ++i) ideal = 0.001 * (x[2 + i] * IGHf[i]) + ideal;
  EXPECT_EQ(h_vap.value, ideal);
  EXPECT_NE(h_vap.gradient[1], 0.0);
  EXPECT_TRUE(std::isnan(mixture.evaluate("h_liq", 0, x).value));
  // B = 0 makes Q = A / (2 sqrt 2 B) 0 / 0: every output of a fugacity is
  // not a number, in both phases.
  for (const char* f : {"f1_liq", "f1_vap", "f3_vap"}) {
    const host::Evaluation e = mixture.evaluate(f, 2, x);
    expect_success(e);
    EXPECT_TRUE(std::isnan(e.value)) << f;
    for (double g : e.gradient) EXPECT_TRUE(std::isnan(g)) << f;
    for (double h : e.hessian) EXPECT_TRUE(std::isnan(h)) << f;
  }
}

// At P = 0 the vapour root is Z = 1 with Z_P = (bm - am / (R T)) / (R T),
// Z_T = 0 and Z_i = 0: the enthalpy's derivatives, which hold all three,
// agree with differences taken across P = 0.
TEST(CorvaneEdges, ZeroPressureKeepsTheVapourEnthalpyDerivativesExact) {
  const CorvaneMixture mixture({kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005});
  EXPECT_TRUE(test_support::check_derivatives(corvane_plugin(), mixture.data(), "h_vap",
                                              {298.15, 0, 0.2, 0.5, 0.3}));
}

// With every mole fraction 0, A = B = 0: the vapour takes Z = 1, the liquid
// Z = 0, and the departure functions divide 0 by bm = 0.
TEST(CorvaneEdges, AllMoleFractionsZero) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const std::vector<double> x = {300, 10, 0, 0};
  const host::Evaluation rho_vap = mixture.evaluate("rho_vap", 0, x);
  expect_success(rho_vap);
  EXPECT_EQ(rho_vap.value, 1e5 * 10 / (kR * 300));
  const host::Evaluation rho_liq = mixture.evaluate("rho_liq", 0, x);
  expect_success(rho_liq);
  EXPECT_EQ(rho_liq.value, INFINITY);
  for (const char* function : {"h_liq", "h_vap", "s_liq", "s_vap", "f1_liq", "f2_vap"}) {
    const host::Evaluation e = mixture.evaluate(function, 0, x);
    expect_success(e);
    EXPECT_TRUE(std::isnan(e.value)) << function;
  }
}

TEST(CorvaneEdges, ZeroMoleFractionDropsTheSlotFromTheEntropy) {
  const CorvaneMixture pure({kMethane});
  const CorvaneMixture binary({kMethane, kEthane});
  const host::Evaluation alone = pure.evaluate("s_vap", 2, {300, 10, 1});
  for (double zero : {0.0, -0.0}) {
    const host::Evaluation e = binary.evaluate("s_vap", 2, {300, 10, 1, zero});
    expect_success(e);
    EXPECT_DOUBLE_EQ(e.value, alone.value);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(e.gradient[k], alone.gradient[k]);
    EXPECT_TRUE(finite(e));
    // The T and P entries of the empty slot are the limits from above.
    const host::Evaluation near = binary.evaluate("s_vap", 2, {300, 10, 1, 1e-12});
    EXPECT_NEAR(e.hessian[0 * 4 + 3], near.hessian[0 * 4 + 3],
                1e-6 * std::fabs(near.hessian[0 * 4 + 3]));
    EXPECT_NEAR(e.hessian[1 * 4 + 3], near.hessian[1 * 4 + 3],
                1e-6 * std::fabs(near.hessian[1 * 4 + 3]));
    // The value approaches that of the zero case.
    EXPECT_NEAR(near.value, e.value, 1e-8);
    // Near zero the mixing terms dominate: -R ln z and -R / z.
    EXPECT_GT(near.gradient[3] - e.gradient[3], -kR * std::log(1e-12) - 10);
    EXPECT_NEAR(near.hessian[3 * 4 + 3], -kR / 1e-12, 1e-6 * kR / 1e-12);
  }
}

// At z_1 = 0 the slot's whole ideal-gas term drops out of gradient[3] and
// H[3][3], which keep their departure parts alone. Those are the limits of
// the entries at a small z_1 = d less the ideal-gas parts there:
// 0.001 s_ig - R ln(P / 1.01325) - R ln d - R in gradient[3] and -R / d in
// H[3][3], with s_ig of ethane (compound database row 2) at 300 K.
TEST(CorvaneEdges, ZeroMoleFractionKeepsOnlyTheDepartureInItsOwnEntries) {
  const CorvaneMixture binary({kMethane, kEthane});
  const compounds::HeatCapacity ethane{34738, -36.808, 0.4706, -0.000553, 2.0678e-07};
  const double T = 300;
  const double P = 10;
  const double d = 1e-7;
  const double s_ig = compounds::s_ig(ethane, 229120, T, 0).value;
  const host::Evaluation near = binary.evaluate("s_vap", 2, {T, P, 1, d});
  const double departure_slope =
      near.gradient[3] -
      (0.001 * s_ig - kR * std::log(P / 1.01325) - kR * std::log(d) - kR);
  const double departure_curvature = near.hessian[3 * 4 + 3] + kR / d;
  for (double zero : {0.0, -0.0}) {
    const host::Evaluation e = binary.evaluate("s_vap", 2, {T, P, 1, zero});
    expect_success(e);
    EXPECT_NEAR(e.gradient[3], departure_slope, 1e-4);
    EXPECT_NEAR(e.hessian[3 * 4 + 3], departure_curvature, 1e-4);
  }
}

// No formula but the entropy's mixing term divides by a mole fraction, so the
// other functions keep exact derivatives at a mole fraction of 0.
TEST(CorvaneEdges, ZeroMoleFractionKeepsExactDerivativesOutsideTheEntropy) {
  const CorvaneMixture mixture({kMethane, kEthane}, {0.01});
  for (const char* function : {"rho_liq", "rho_vap", "h_liq", "h_vap", "f1_liq",
                               "f1_vap", "f2_liq", "f2_vap"}) {
    EXPECT_TRUE(test_support::check_derivatives(corvane_plugin(), mixture.data(),
                                                function, {300, 10, 0.7, 0}));
  }
}

TEST(CorvaneEdges, NegativeMoleFractionSpoilsOnlyTheLogarithmTerms) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const host::Evaluation e = mixture.evaluate("s_vap", 2, {300, 10, 0.6, -0.1});
  expect_success(e);
  EXPECT_TRUE(std::isnan(e.value));
  EXPECT_TRUE(std::isnan(e.gradient[3]));
  for (int k : {0, 1, 2}) EXPECT_TRUE(std::isfinite(e.gradient[k])) << k;
  for (double h : e.hessian) EXPECT_TRUE(std::isfinite(h));
  EXPECT_GT(e.hessian[3 * 4 + 3], 0);  // -R / z with z < 0
  EXPECT_TRUE(finite(mixture.evaluate("rho_vap", 2, {300, 10, 0.6, -0.1})));
}

TEST(CorvaneEdges, FugacityOfAnAbsentComponent) {
  const CorvaneMixture mixture({kMethane, kEthane}, {0.01});
  const host::Evaluation e = mixture.evaluate("f2_vap", 2, {300, 10, 1, 0});
  expect_success(e);
  EXPECT_EQ(e.value, 0.0);
  for (int k : {0, 1, 2}) EXPECT_EQ(e.gradient[k], 0.0) << k;
  // gradient[3] is phi P at infinite dilution: the limit of f / z.
  const double z = 1e-9;
  const double f = mixture.evaluate("f2_vap", 0, {300, 10, 1, z}).value;
  EXPECT_NEAR(e.gradient[3], f / z, 1e-6 * e.gradient[3]);
  EXPECT_TRUE(finite(e));
}

TEST(CorvaneEdges, NotANumberEndsInNoConvergenceWithNothingWritten) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const double nan = std::nan("");
  const std::vector<std::vector<double>> states = {
      {nan, 10, 0.5, 0.5}, {300, nan, 0.5, 0.5}, {300, 10, nan, 0.5}};
  for (const char* function : {"rho_liq", "h_vap", "s_liq", "f2_vap"}) {
    for (const std::vector<double>& x : states) {
      double value = 12345;
      double gradient[4] = {1, 2, 3, 4};
      double hessian[16];
      for (double& h : hessian) h = 7;
      host::ErrorRecorder recorder;
      recorder.callback_result = 3;
      const int status = corvane_plugin().function(function)(
          mixture.data(), 2, 4, x.data(), &value, gradient, hessian,
          &host::Plugin::record_error, &recorder);
      EXPECT_EQ(status, 3) << function;
      ASSERT_EQ(recorder.reports.size(), 1u) << function;
      EXPECT_EQ(recorder.reports[0].code, 1);
      EXPECT_EQ(recorder.reports[0].text, "No converge z inicial");
      EXPECT_EQ(value, 12345);
      EXPECT_EQ(gradient[3], 4);
      for (double h : hessian) EXPECT_EQ(h, 7);
    }
  }
}

TEST(CorvaneEdges, UnnormalisedMoleFractionsAreUsedAsPassed) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const host::Evaluation a = mixture.evaluate("rho_vap", 0, {300, 10, 0.5, 0.5});
  const host::Evaluation b = mixture.evaluate("rho_vap", 0, {300, 10, 1.0, 1.0});
  expect_success(b);
  EXPECT_NE(a.value, b.value);
}

// Every T and P entry is one value written to both mirrored positions.
TEST(CorvaneHessian, MirroredTemperatureAndPressureEntriesAreBitIdentical) {
  const CorvaneMixture mixture({kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005});
  const std::vector<double> x = {250, 20, 0.5, 0.3, 0.2};
  const int nargs = 5;
  for (const char* phase : {"_liq", "_vap"}) {
    for (const char* property : {"rho", "h", "s", "f1", "f2", "f3"}) {
      const host::Evaluation e = mixture.evaluate(std::string(property) + phase, 2, x);
      for (int r : {0, 1}) {
        for (int c = 0; c < nargs; ++c) {
          EXPECT_EQ(e.hessian[r * nargs + c], e.hessian[c * nargs + r])
              << property << phase << " (" << r << ", " << c << ")";
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvane_test
