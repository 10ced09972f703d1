// Brimsel checks no range: outside the validity of IAPWS-IF97 the functions
// return what the formulas give, infinity and NaN included, with status 0 and
// no callback.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "brimsel_library.h"
#include "case_name.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

using EdgeCase = brimsel_test::BrimselTest;

// A successful call: status 0 and no report.
host::Evaluation succeeded(const host::Evaluation& e) {
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(e.errors.empty());
  return e;
}

// Value, gradient and Hessian all NaN.
bool all_nan(const host::Evaluation& e) {
  bool nan = std::isnan(e.value);
  for (double g : e.gradient) nan = nan && std::isnan(g);
  for (double h : e.hessian) nan = nan && std::isnan(h);
  return nan;
}

TEST_F(EdgeCase, SaturationTemperatureRisesAndFlattensAlongTheLine) {
  for (const double p : {0.00612, 0.1, 1.0, 10.0, 100.0, 220.0}) {
    SCOPED_TRACE(p);
    const host::Evaluation Ts = succeeded(evaluate("Tsat_p", 2, {p}));
    EXPECT_GT(Ts.gradient[0], 0);
    EXPECT_LT(Ts.hessian[0], 0);
  }
}

TEST_F(EdgeCase, SaturationAboveTheCriticalPressureIsFinite) {
  const host::Evaluation Ts = succeeded(evaluate("Tsat_p", 2, {300}));
  EXPECT_TRUE(std::isfinite(Ts.value));
  EXPECT_GT(Ts.value, 647.0);  // above the critical temperature
}

TEST_F(EdgeCase, SaturationAtZeroOrNegativePressureIsNaN) {
  for (const double p : {0.0, -1.0}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(all_nan(succeeded(evaluate("Tsat_p", 2, {p}))));
  }
}

// At p = 0 the steam enthalpy is the ideal-gas value, the limit of small
// pressures; only its second p-derivative is NaN (0 × pow(0, −1) in the rows
// with I = 1).
TEST_F(EdgeCase, SteamEnthalpyAtZeroPressureIsTheIdealGasLimit) {
  const host::Evaluation h = succeeded(evaluate("Hvap_pt", 2, {0, 500}));
  const host::Evaluation near = evaluate("Hvap_pt", 2, {1e-9, 500});
  EXPECT_NEAR(h.value, near.value, 1e-9 * near.value);
  EXPECT_NEAR(h.gradient[0], near.gradient[0],
              1e-6 * std::fabs(near.gradient[0]));
  EXPECT_NEAR(h.gradient[1], near.gradient[1], 1e-9 * near.gradient[1]);
  EXPECT_TRUE(std::isnan(h.hessian[0]));
  for (int k : {1, 2, 3}) EXPECT_TRUE(std::isfinite(h.hessian[k])) << k;
  // The ideal-gas value 540 R·A2° in closed form, with ∂h/∂p from the rows
  // with I = 1 (540 R·0.1·Σ n·J·c^(J−1)) and ∂h/∂T = 540 R·τ_T·Σ° n°J°(J° − 1)
  // τ^(J°−2), each evaluated at 50 digits with python3 mpmath.
  EXPECT_NEAR(h.value, 2932.3392980218073721, 1e-14 * 2932.34);
  EXPECT_NEAR(h.gradient[0], -3.7164300614125895413, 1e-13 * 3.72);
  EXPECT_NEAR(h.gradient[1], 1.9555151002250255066, 1e-14 * 1.96);
}

TEST_F(EdgeCase, SteamEntropyAndVolumeAtZeroPressureAreInfinite) {
  const host::Evaluation s = succeeded(evaluate("svap_pt", 1, {0, 500}));
  EXPECT_EQ(s.value, kInf);
  EXPECT_EQ(s.gradient[0], -kInf);
  EXPECT_EQ(succeeded(evaluate("vvap_pt", 0, {0, 500})).value, kInf);
}

// At T = 1080 K, τ − 0.5 = 0 exactly: rows with J = 0 give 0 × pow(0, −1).
TEST_F(EdgeCase, SteamAt1080KelvinIsNaNWhereTheSumsNeedC) {
  for (const char* function : {"Hvap_pt", "svap_pt"}) {
    SCOPED_TRACE(function);
    EXPECT_TRUE(all_nan(succeeded(evaluate(function, 2, {10, 1080}))));
  }
  const host::Evaluation v = succeeded(evaluate("vvap_pt", 2, {10, 1080}));
  EXPECT_TRUE(std::isfinite(v.value));
  EXPECT_TRUE(std::isfinite(v.gradient[0]));
  EXPECT_TRUE(std::isfinite(v.hessian[0]));
  EXPECT_TRUE(std::isnan(v.gradient[1]));
  for (int k : {1, 2, 3}) EXPECT_TRUE(std::isnan(v.hessian[k])) << k;
}

TEST_F(EdgeCase, EachRegionIsEvaluatedOutsideItsRange) {
  // Region 1 at a steam state, region 2 at a liquid state.
  const host::Evaluation liquid = succeeded(evaluate("Hliq_pt", 2, {10, 600}));
  EXPECT_TRUE(std::isfinite(liquid.value));
  const host::Evaluation steam = succeeded(evaluate("Hvap_pt", 2, {100, 300}));
  EXPECT_LT(steam.value, -1e20);
}

// A region's function at a state of the other phase, with value, gradient
// (p, T) and Hessian (pp, pT, TT) as the region's Gibbs function gives them.
struct ForeignState {
  const char* function;
  double p, T;
  double expected[6];
};

void PrintTo(const ForeignState& s, std::ostream* os) {
  *os << s.function << " at " << s.p << " bar, " << s.T << " K";
}

class ForeignStates : public brimsel_test::BrimselTest,
                      public ::testing::WithParamInterface<ForeignState> {};

TEST_P(ForeignStates, GiveWhatTheRegionFormulasGive) {
  const ForeignState& s = GetParam();
  const host::Evaluation e = succeeded(evaluate(s.function, 2, {s.p, s.T}));
  const double computed[6] = {e.value,      e.gradient[0], e.gradient[1],
                              e.hessian[0], e.hessian[1],  e.hessian[3]};
  for (int k = 0; k < 6; ++k) {
    // Derivative entries lose a few digits to cancelling terms.
    const double tolerance = k == 0 ? 1e-13 : 1e-10;
    EXPECT_NEAR(computed[k], s.expected[k],
                tolerance * std::fabs(s.expected[k]))
        << "entry " << k;
  }
}

// References: the region's dimensionless Gibbs function evaluated from the
// published coefficient tables at 50 significant digits with python3 mpmath,
// h = R·T·τ·γ_τ, derivatives by mpmath's high-precision differentiation.
INSTANTIATE_TEST_SUITE_P(
    Steam, ForeignStates,
    ::testing::Values(
        ForeignState{"Hliq_pt", 10, 600,
                     {1611.8706180889036439, -3.1239850158006692099,
                      21.616473442323451174, 0.11168697508090011707,
                      -0.57484046428592327234, 2.9046530153729755811}},
        ForeignState{"Hvap_pt", 100, 300,
                     {-5.3689439722772792014e+28, -1.2204653828606398257e+28,
                      1.4081246447600675233e+28, -2.6848515622256494178e+27,
                      3.2033689622270220317e+27, -3.7219854324714014021e+27}}),
    test_support::CaseName());

TEST_F(EdgeCase, LiquidAtZeroTemperatureIsNaN) {
  for (const char* function : {"Hliq_pt", "sliq_pt", "vliq_pt"}) {
    SCOPED_TRACE(function);
    EXPECT_TRUE(all_nan(succeeded(evaluate(function, 2, {10, 0}))));
  }
}

TEST_F(EdgeCase, WetSteamAtZeroPressureIsNaNButForTheQualityCurvature) {
  for (const char* function : {"Htit_px", "stit_px"}) {
    SCOPED_TRACE(function);
    const host::Evaluation f = succeeded(evaluate(function, 2, {0, 0.5}));
    EXPECT_TRUE(std::isnan(f.value));
    for (double g : f.gradient) EXPECT_TRUE(std::isnan(g));
    for (int k : {0, 1, 2}) EXPECT_TRUE(std::isnan(f.hessian[k])) << k;
    EXPECT_EQ(f.hessian[3], 0.0);
  }
}

TEST_F(EdgeCase, WetSteamAboveTheCriticalPressureIsEvaluated) {
  for (const char* function : {"Htit_px", "stit_px"}) {
    SCOPED_TRACE(function);
    EXPECT_TRUE(
        std::isfinite(succeeded(evaluate(function, 2, {300, 0.5})).value));
  }
}

}  // namespace
