// The liquid phase as an ideal solution: h_liq, s_liq and the Raoult's-law
// fugacities f1_liq .. f18_liq.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "halvisk_mixture.h"

namespace {

using halvisk_test::hessian;
using halvisk_test::Mixture;
using halvisk_test::R;

// No liquid function depends on the pressure argument.
TEST(IdealSolution, LiquidFunctionsIgnoreThePressure) {
  // The arguments are T, P, x1 and x2, so index 1 is the pressure; raising it from 1 to 100 must
  // leave every entry bit-for-bit unchanged.
  const Mixture pair(std::vector<int>{1, 2});
  for (const char* name : {"rho_liq", "h_liq", "s_liq", "f1_liq", "f2_liq"}) {
    SCOPED_TRACE(name);
    const host::Evaluation low = pair(name, 2, {150, 1, 0.6, 0.4});
    const host::Evaluation high = pair(name, 2, {150, 100, 0.6, 0.4});
    EXPECT_EQ(low.value, high.value);
    EXPECT_EQ(low.gradient, high.gradient);
    EXPECT_EQ(low.hessian, high.hessian);
    EXPECT_EQ(low.gradient[1], 0);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(hessian(low, 1, k), 0);
      EXPECT_EQ(hessian(low, k, 1), 0);
    }
  }
}

// For a pure compound h = x h_pure, linear in x.
TEST(IdealSolution, PureLiquidEnthalpyAndEntropy) {
  const Mixture methane(std::vector<int>{1});
  const host::Evaluation h = methane("h_liq", 2, {112, 3, 1});
  // At x = 1, dh/dx = h_pure equals the value, and the second x-derivative is 0.
  EXPECT_EQ(h.gradient[2], h.value);
  EXPECT_NE(hessian(h, 0, 0), 0);
  EXPECT_NE(hessian(h, 0, 2), 0);
  EXPECT_EQ(hessian(h, 0, 2), hessian(h, 2, 0));
  EXPECT_EQ(hessian(h, 2, 2), 0);

  // s = x s_pure - R x ln x, so at x = 1, ds/dx = s_pure - R(ln 1 + 1) = s - R and d2s/dx2 = -R/x
  // = -R.
  const host::Evaluation s = methane("s_liq", 2, {112, 3, 1});
  EXPECT_NEAR(s.gradient[2], s.value - R, 1e-12);
  EXPECT_NEAR(hessian(s, 2, 2), -R, 1e-13);
  EXPECT_NE(hessian(s, 0, 2), 0);
}

TEST(IdealSolution, MixtureEntriesPerSlot) {
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture pure[2] = {Mixture(std::vector<int>{1}),
                           Mixture(std::vector<int>{2})};
  const std::vector<double> x = {150, 1, 0.6, 0.4};
  // The ideal-solution enthalpy is sum x_i h_i, so dh/dx_i is pure compound i's enthalpy and
  // d2h/dT dx_i its dh_i/dT.
  const host::Evaluation h = pair("h_liq", 2, x);
  for (int i = 0; i < 2; ++i) {
    const host::Evaluation p = pure[i]("h_liq", 2, {150, 1, 1});
    EXPECT_EQ(h.gradient[2 + i], p.value);
    EXPECT_EQ(hessian(h, 0, 2 + i), p.gradient[0]);
    for (int j = 0; j < 2; ++j) EXPECT_EQ(hessian(h, 2 + i, 2 + j), 0);
  }

  const host::Evaluation s = pair("s_liq", 2, x);
  // Only the mixing term -R x_i ln x_i is curved in x_i: -R/0.6 and -R/0.4 on the diagonal, 0
  // across slots.
  EXPECT_NEAR(hessian(s, 2, 2), -R / 0.6, 1e-13);
  EXPECT_NEAR(hessian(s, 3, 3), -R / 0.4, 1e-13);
  EXPECT_EQ(hessian(s, 2, 3), 0);
  EXPECT_EQ(hessian(s, 3, 2), 0);
}

// A mole fraction of exactly 0 drops the compound's entropy term and writes
// 0 for all of that slot's entries.
TEST(IdealSolution, ZeroMoleFractionDropsTheEntropyTerm) {
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture methane(std::vector<int>{1});
  const host::Evaluation s = pair("s_liq", 2, {150, 1, 1, 0});
  const host::Evaluation alone = methane("s_liq", 2, {150, 1, 1});
  EXPECT_EQ(s.value, alone.value);
  EXPECT_EQ(s.gradient[0], alone.gradient[0]);
  EXPECT_EQ(s.gradient[3], 0);
  EXPECT_EQ(hessian(s, 0, 3), 0);
  EXPECT_EQ(hessian(s, 3, 0), 0);
  EXPECT_EQ(hessian(s, 3, 3), 0);
}

// Above HVaporizationTmax the pure liquid is its ideal gas brought to the
// vapour pressure: s_liq equals s_vap at P = VPressure.
TEST(IdealSolution, AboveTheCutOffNoHeatOfVaporizationEntersTheEntropy) {
  const Mixture methane(std::vector<int>{1});
  // One ulp above HVaporizationTmax 190.55 and still below the critical temperature 190.56.
  const double T = std::nextafter(190.55, 200.0);
  // For a pure compound at mole fraction 1, f1_liq is the vapour pressure.
  const double p_sat = methane("f1_liq", 0, {T, 1, 1}).value;
  const double liquid = methane("s_liq", 0, {T, 1, 1}).value;
  const double vapour = methane("s_vap", 0, {T, p_sat, 1}).value;
  EXPECT_NEAR(liquid, vapour, 1e-12 * std::fabs(vapour));
}

TEST(RaoultFugacity, MoleFractionTimesVapourPressure) {
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture pure[2] = {Mixture(std::vector<int>{1}),
                           Mixture(std::vector<int>{2})};
  const double fractions[2] = {0.6, 0.4};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const std::string name = "f" + std::to_string(k + 1) + "_liq";
    const host::Evaluation p = pure[k]("f1_liq", 2, {150, 1, 1});
    const host::Evaluation f = pair(name, 2, {150, 1, 0.6, 0.4});
    // Exact equality: the fugacity is the mole fraction times the pure compound's vapour pressure,
    // with no other factor.
    EXPECT_EQ(f.value, fractions[k] * p.value);
    EXPECT_EQ(f.gradient[0], fractions[k] * p.gradient[0]);
    EXPECT_EQ(f.gradient[1], 0);
    EXPECT_EQ(f.gradient[2 + k], p.value);
    // 3 - k is the other slot's argument index: 3 for k = 0 and 2 for k = 1.
    EXPECT_EQ(f.gradient[3 - k], 0);
    EXPECT_EQ(hessian(f, 0, 0), fractions[k] * hessian(p, 0, 0));
    EXPECT_EQ(hessian(f, 0, 2 + k), p.gradient[0]);
    EXPECT_EQ(hessian(f, 2 + k, 0), p.gradient[0]);
    EXPECT_EQ(hessian(f, 2 + k, 2 + k), 0);
    EXPECT_EQ(hessian(f, 0, 3 - k), 0);
  }
}

TEST(RaoultFugacity, ZeroMoleFractionKeepsTheSlotEntries) {
  const Mixture pair(std::vector<int>{1, 2});
  const Mixture ethane(std::vector<int>{2});
  const host::Evaluation p = ethane("f1_liq", 2, {150, 1, 1});
  // Unlike s_liq, x2 = 0 here keeps the slot entries: the value is 0, but df/dx2 is still ethane's
  // vapour pressure and the mixed T-x2 entry its slope.
  const host::Evaluation f = pair("f2_liq", 2, {150, 1, 1, 0});
  EXPECT_EQ(f.value, 0);
  EXPECT_EQ(f.gradient[0], 0);
  EXPECT_EQ(f.gradient[3], p.value);
  EXPECT_EQ(hessian(f, 0, 3), p.gradient[0]);
  EXPECT_EQ(hessian(f, 3, 0), p.gradient[0]);
}

}  // namespace
