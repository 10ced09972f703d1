// Vapour pressure and heat of vaporisation of a pure compound, observed
// through the functions that use them: for a pure compound at mole fraction
// 1, f1_liq is the vapour pressure with its T-derivatives, and the heat of
// vaporisation is 1000 (h_vap - h_liq) [J/kmol].
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "case_name.h"
#include "halvisk_mixture.h"
#include "refusal.h"

namespace {

using halvisk_test::hessian;
using halvisk_test::Mixture;

struct Correlation {
  double value, dT, dTT;
};

// VPressure of the compound of a one-component instance at T.
Correlation vapour_pressure(const Mixture& pure, double T) {
  const host::Evaluation f = pure("f1_liq", 2, {T, 1, 1});
  EXPECT_EQ(f.status, 0);
  return {f.value, f.gradient[0], hessian(f, 0, 0)};
}

// HVaporization of the compound of a one-component instance at T.
Correlation heat_of_vaporization(const Mixture& pure, double T) {
  const host::Evaluation liquid = pure("h_liq", 2, {T, 1, 1});
  const host::Evaluation vapour = pure("h_vap", 2, {T, 1, 1});
  return {1000 * (vapour.value - liquid.value),
          1000 * (vapour.gradient[0] - liquid.gradient[0]),
          1000 * (hessian(vapour, 0, 0) - hessian(liquid, 0, 0))};
}

TEST(VapourPressure, MethaneNearItsNormalBoilingPoint) {
  const Mixture methane(std::vector<int>{1});
  // Normal boiling point 111.67 K at 1.01325 bar (NIST Chemistry WebBook,
  // methane); the correlation is a fit, so agreement within 1 %.
  EXPECT_NEAR(vapour_pressure(methane, 111.67).value, 1.01325, 0.01);

  const Correlation p = vapour_pressure(methane, 112);
  // exp(39.98844 - 1337.308/112 - 3.580049 ln 112 + 3.20698e-5 112^2) / 1e5,
  // worked with python3's math module from the database coefficients.
  EXPECT_NEAR(p.value, 1.0461229905817422, 1e-13);
  EXPECT_GT(p.dT, 0);
  EXPECT_GT(p.dTT, 0);
}

TEST(VapourPressure, EquationTenForMonoethanolamine) {
  const Mixture amine(std::vector<int>{1723});
  const Correlation p = vapour_pressure(amine, 443);
  // exp(23.09274 - 4319.625 / (-69.95024 + 443)) / 1e5, worked with python3.
  EXPECT_NEAR(p.value, 1.0005953608594484, 1e-13);
  // d/dT of the Antoine form: p B / (C + T)^2, and its derivative.
  const double slope = 4319.625 / std::pow(-69.95024 + 443, 2);
  EXPECT_NEAR(p.dT, p.value * slope, 1e-15);
  EXPECT_NEAR(p.dTT,
              p.value * (slope * slope - 2 * 4319.625 /
                                             std::pow(-69.95024 + 443, 3)),
              1e-16);
}

TEST(HeatOfVaporization, MethaneNearItsNormalBoilingPoint) {
  const Mixture methane(std::vector<int>{1});
  const Correlation h = heat_of_vaporization(methane, 112);
  // 14418000 (1 - Tr)^(2.3055 - 5.4199 Tr + 5.658 Tr^2 - 2.1286 Tr^3),
  // Tr = 112 / 190.56, worked with python3.
  EXPECT_NEAR(h.value, 8160494.480307741, 1e-4);
  // About 8.19 kJ/mol at the normal boiling point (NIST Chemistry WebBook).
  EXPECT_NEAR(h.value, 8.19e6, 0.02 * 8.19e6);
  EXPECT_LT(h.dT, 0);  // falls towards the critical point
}

// The correlation holds up to and including HVaporizationTmax; above it the
// heat of vaporisation and both derivatives are exactly 0, so the pure
// liquid's enthalpy is the ideal gas's, entry for entry.
TEST(HeatOfVaporization, CutOffJustAboveTheUpperLimit) {
  const Mixture methane(std::vector<int>{1});
  EXPECT_GT(heat_of_vaporization(methane, 190.55).value, 0);

  const double above = std::nextafter(190.55, 200.0);  // below Tc 190.56
  const std::vector<double> x = {above, 1, 1};
  const host::Evaluation liquid = methane("h_liq", 2, x);
  const host::Evaluation vapour = methane("h_vap", 2, x);
  EXPECT_EQ(liquid.value, vapour.value);
  EXPECT_EQ(liquid.gradient, vapour.gradient);
  EXPECT_EQ(liquid.hessian, vapour.hessian);
}

// Ethane's upper limit 305.33 K lies above its critical temperature 305.32 K:
// at the limit the correlation raises a negative base to a fractional power.
TEST(HeatOfVaporization, EthaneAtAndAboveItsUpperLimit) {
  const Mixture ethane(std::vector<int>{2});
  for (const char* name : {"h_liq", "s_liq"}) {
    SCOPED_TRACE(name);
    const host::Evaluation at = ethane(name, 0, {305.33, 1, 1});
    EXPECT_EQ(at.status, 0);
    EXPECT_TRUE(std::isnan(at.value));
    const host::Evaluation above =
        ethane(name, 2, {std::nextafter(305.33, 400.0), 1, 1});
    EXPECT_EQ(above.status, 0);
    EXPECT_TRUE(std::isfinite(above.value));
  }
}

// IDs 20101 and 22158 carry equation number 200, which has no correlation.
struct MissingCorrelation {
  const char* what;
  std::vector<int> ids;
  const char* function;
  std::vector<double> x;
};

void PrintTo(const MissingCorrelation& m, std::ostream* os) { *os << m.what; }

const MissingCorrelation kMissing[] = {
    {"s_liq, absent compound in slot 1", {1, 20101}, "s_liq", {150, 1, 1, 0}},
    {"s_liq, absent compound in slot 0", {22158, 1}, "s_liq", {150, 1, -0.0, 1}},
    {"s_liq, pure compound", {20101}, "s_liq", {400, 1, 1}},
    {"own fugacity, mole fraction 0", {1, 20101}, "f2_liq", {150, 1, 1, 0}},
    {"own fugacity", {22158}, "f1_liq", {400, 1, 1}},
};

class MissingVapourPressure
    : public ::testing::TestWithParam<MissingCorrelation> {};

TEST_P(MissingVapourPressure, IsRefusedBeforeAnythingIsWritten) {
  const MissingCorrelation& m = GetParam();
  const Mixture mixture(m.ids);
  for (int derivrequest = 0; derivrequest <= 2; ++derivrequest) {
    SCOPED_TRACE(derivrequest);
    halvisk_test::expect_refusal(mixture, m.function, derivrequest, m.x,
                                 "Falta la ecuacion 200 de chemsep");
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, MissingVapourPressure,
                         ::testing::ValuesIn(kMissing),
                         test_support::CaseName());

// Functions that do not need that compound's vapour pressure answer.
TEST(MissingVapourPressureElsewhere, OtherFunctionsAnswer) {
  const Mixture mixture(std::vector<int>{1, 20101});
  const std::vector<double> x = {150, 1, 0.7, 0.3};
  const Mixture methane(std::vector<int>{1});
  const host::Evaluation own = mixture("f1_liq", 2, x);
  EXPECT_EQ(own.status, 0);
  EXPECT_EQ(own.value, 0.7 * methane("f1_liq", 0, {150, 1, 1}).value);
  for (const char* name : {"h_liq", "rho_liq", "h_vap", "s_vap", "f2_vap"}) {
    SCOPED_TRACE(name);
    const host::Evaluation e = mixture(name, 2, x);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.errors.empty());
  }
}

}  // namespace
