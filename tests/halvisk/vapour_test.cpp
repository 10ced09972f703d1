// The vapour phase as an ideal-gas mixture: rho_vap, h_vap, s_vap and the
// partial pressures f1_vap .. f18_vap.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.h"
#include "guarded_call.h"
#include "halvisk_mixture.h"

namespace {

using halvisk_test::halvisk;
using halvisk_test::hessian;
using halvisk_test::Mixture;
using halvisk_test::R;

// Methane's ideal-gas heat capacity, J/(kmol K), from the database's
// coefficients, and its T-derivative.
double methane_cp(double T) {
  return 37981 - 74.622 * T + 0.3019 * T * T - 0.00028327 * T * T * T +
         9.0711e-08 * T * T * T * T;
}
double methane_cp_slope(double T) {
  return -74.622 + 2 * 0.3019 * T - 3 * 0.00028327 * T * T +
         4 * 9.0711e-08 * T * T * T;
}

TEST(IdealGasDensity, DependsOnTemperatureAndPressureOnly) {
  const double v = 1e5 / (300 * R);
  const Mixture one(std::vector<int>{1});
  const Mixture three(std::vector<int>{1, 2, 1921});
  for (const std::vector<double>& x :
       {std::vector<double>{300, 1, 1}, std::vector<double>{300, 1, 0.2, 0.9, -1}}) {
    const host::Evaluation e =
        (x.size() == 3 ? one : three)("rho_vap", 2, x);
    const int n = static_cast<int>(x.size());
    EXPECT_NEAR(e.value, v, 1e-12 * v);
    EXPECT_NEAR(e.gradient[0], -v / 300, 1e-12 * v);
    EXPECT_NEAR(e.gradient[1], v, 1e-12 * v);
    EXPECT_NEAR(hessian(e, 0, 0), 2 * v / (300 * 300), 1e-12 * v);
    EXPECT_NEAR(hessian(e, 0, 1), -v / 300, 1e-12 * v);
    EXPECT_NEAR(hessian(e, 1, 0), -v / 300, 1e-12 * v);
    EXPECT_EQ(hessian(e, 1, 1), 0);
    for (int k = 2; k < n; ++k) {
      EXPECT_EQ(e.gradient[k], 0);
      for (int c = 0; c < n; ++c) {
        EXPECT_EQ(hessian(e, k, c), 0);
        EXPECT_EQ(hessian(e, c, k), 0);
      }
    }
  }
}

// At the reference state (298.15 K, 1.01325 bar) the pure ideal gas has its
// enthalpy of formation and its absolute entropy.
TEST(IdealGasReferenceState, PureMethane) {
  const Mixture methane(std::vector<int>{1});
  const double T = 298.15, P = 1.01325;
  const host::Evaluation h = methane("h_vap", 2, {T, P, 1});
  EXPECT_NEAR(h.value, -74520, 1e-9);
  EXPECT_NEAR(h.gradient[0], 0.001 * methane_cp(T), 1e-12);
  EXPECT_EQ(h.gradient[1], 0);
  EXPECT_NEAR(h.gradient[2], -74520, 1e-9);
  EXPECT_NEAR(hessian(h, 0, 0), 0.001 * methane_cp_slope(T), 1e-14);
  EXPECT_NEAR(hessian(h, 0, 2), 0.001 * methane_cp(T), 1e-12);
  EXPECT_EQ(hessian(h, 2, 2), 0);

  const host::Evaluation s = methane("s_vap", 2, {T, P, 1});
  EXPECT_NEAR(s.value, 186.27, 1e-11);
  EXPECT_NEAR(s.gradient[0], 0.001 * methane_cp(T) / T, 1e-14);
  EXPECT_NEAR(s.gradient[1], -R / P, 1e-14);
  EXPECT_NEAR(s.gradient[2], 186.27 - R, 1e-11);
  EXPECT_NEAR(hessian(s, 1, 1), R / (P * P), 1e-14);
  EXPECT_NEAR(hessian(s, 1, 2), -R / P, 1e-14);
  EXPECT_NEAR(hessian(s, 2, 2), -R, 1e-14);
  EXPECT_EQ(hessian(s, 0, 1), 0);
}

// At 298.15 K every term of the heat-capacity integrals vanishes exactly, and
// at 1.01325 bar and mole fraction 1 so do the pressure and mixing terms: the
// pure gas has exactly the database's IGHf and IGSo, per mol. Hydrogen is an
// element, whose IGHf is 0.
struct ReferenceState {
  const char* what;
  int id;
  double IGHf;  // J/kmol, compound database
  double IGSo;  // J/(kmol K), compound database
};

void PrintTo(const ReferenceState& r, std::ostream* os) { *os << r.what; }

const ReferenceState kReferenceStates[] = {
    {"methane", 1, -7.452e7, 186270},
    {"hydrogen", 902, 0, 130571},
    {"water", 1921, -241814000, 188724},
};

class IdealGasAtTheReferenceState
    : public ::testing::TestWithParam<ReferenceState> {};

TEST_P(IdealGasAtTheReferenceState, GivesTheDatabaseValuesExactly) {
  const ReferenceState& r = GetParam();
  const Mixture pure(std::vector<int>{r.id});
  for (int derivrequest = 0; derivrequest <= 2; ++derivrequest) {
    SCOPED_TRACE(derivrequest);
    const host::Evaluation h = pure("h_vap", derivrequest, {298.15, 1.01325, 1});
    const host::Evaluation s = pure("s_vap", derivrequest, {298.15, 1.01325, 1});
    EXPECT_EQ(h.value, 0.001 * r.IGHf);
    EXPECT_EQ(s.value, 0.001 * r.IGSo);
  }
}

INSTANTIATE_TEST_SUITE_P(Compounds, IdealGasAtTheReferenceState,
                         ::testing::ValuesIn(kReferenceStates),
                         test_support::CaseName());

// The mixture's entries per slot are the pure compounds' ones.
TEST(IdealGasMixture, EnthalpyIsTheWeightedSumOfThePureGases) {
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture pure[2] = {Mixture(std::vector<int>{1}),
                           Mixture(std::vector<int>{2})};
  const host::Evaluation h = pair("h_vap", 2, {400, 3, 0.5, 0.5});
  double sum = 0;
  for (int i = 0; i < 2; ++i) {
    const host::Evaluation p = pure[i]("h_vap", 2, {400, 3, 1});
    sum += 0.5 * p.value;
    EXPECT_EQ(h.gradient[2 + i], p.value);
    EXPECT_EQ(hessian(h, 0, 2 + i), p.gradient[0]);
    EXPECT_EQ(hessian(h, 2 + i, 0), p.gradient[0]);
    for (int j = 0; j < 2; ++j) EXPECT_EQ(hessian(h, 2 + i, 2 + j), 0);
  }
  EXPECT_NEAR(h.value, sum, 1e-10 * std::fabs(sum));
}

TEST(IdealGasMixture, EntropyPressureAndMixingEntries) {
  const Mixture pair(std::vector<int>{1, 2});
  const double P = 2;
  const host::Evaluation s = pair("s_vap", 2, {400, P, 0.5, 0.5});
  EXPECT_NEAR(hessian(s, 1, 1), R / (P * P), 1e-14);
  EXPECT_NEAR(hessian(s, 1, 2), -R / P, 1e-14);
  EXPECT_NEAR(hessian(s, 3, 1), -R / P, 1e-14);
  EXPECT_NEAR(hessian(s, 2, 2), -R / 0.5, 1e-13);
  EXPECT_NEAR(hessian(s, 3, 3), -R / 0.5, 1e-13);
  EXPECT_EQ(hessian(s, 2, 3), 0);
  EXPECT_EQ(hessian(s, 0, 1), 0);
}

// A mole fraction of exactly 0 drops the compound's term; its mole-fraction
// gradient entry and diagonal Hessian entry are written as 0, while its
// temperature and pressure cross entries remain.
TEST(IdealGasMixture, ZeroMoleFractionDropsTheTerm) {
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture methane(std::vector<int>{1});
  const Mixture ethane(std::vector<int>{2});
  const double T = 400, P = 2;
  const host::Evaluation s = pair("s_vap", 2, {T, P, 1, 0});
  const host::Evaluation alone = methane("s_vap", 2, {T, P, 1});
  const host::Evaluation other = ethane("s_vap", 1, {T, P, 1});
  EXPECT_EQ(s.value, alone.value);
  EXPECT_EQ(s.gradient[0], alone.gradient[0]);
  EXPECT_EQ(s.gradient[3], 0);
  EXPECT_EQ(hessian(s, 3, 3), 0);
  EXPECT_EQ(hessian(s, 0, 3), other.gradient[0]);
  EXPECT_NEAR(hessian(s, 1, 3), -R / P, 1e-14);
}

TEST(PartialPressure, IsMoleFractionTimesPressure) {
  const Mixture pair(std::vector<int>{1, 2});
  const host::Evaluation f = pair("f2_vap", 2, {250, 10, 0.3, 0.7});
  EXPECT_NEAR(f.value, 7, 1e-15);
  EXPECT_EQ(f.gradient, (std::vector<double>{0, 0.7, 0, 10}));
  EXPECT_EQ(f.hessian, (std::vector<double>{0, 0, 0, 0,
                                            0, 0, 0, 1,
                                            0, 0, 0, 0,
                                            0, 1, 0, 0}));
}

TEST(PartialPressure, GradientRequestLeavesTheHessianAlone) {
  const Mixture pair(std::vector<int>{1, 2});
  const double x[] = {250, 10, 0.3, 0.7};
  test_support::GuardedCall call(4);
  EXPECT_EQ(call.run(halvisk().function("f1_vap"), pair.data(), 1, 4, x), 0);
  EXPECT_EQ(call.value[0], 3);
  EXPECT_EQ(call.gradient[1], 0.3);
  EXPECT_EQ(call.gradient[2], 10);
  EXPECT_EQ(call.gradient[4], test_support::kSentinel);
  for (double entry : call.hessian) EXPECT_EQ(entry, test_support::kSentinel);
}

}  // namespace
