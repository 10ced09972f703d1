// Corvane against the physics it models: the textbook Peng-Robinson equation
// for a pure compound, and identities that bind density, enthalpy, entropy and
// fugacities together.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compounds/ideal_gas.h"
#include "corvane_mixture.h"

namespace corvane_test {
namespace {

constexpr double kR = 8.314472;

// Pure methane at 200 K and 30 bar (one real root). Reference values from the
// textbook equation (b = 0.0778 R Tc / Pc, a = 0.45724 (R Tc)^2 / Pc,
// alpha = (1 + kappa (1 - sqrt(T / Tc)))^2, the cubic solved by mpmath
// polyroots and ln phi = Z - 1 - ln(Z - B) - A / (2 sqrt 2 B)
// ln((Z + (1 + sqrt 2) B) / (Z + (1 - sqrt 2) B))), evaluated with 40 digits
// in a separate script from Tc = 190.56 K, Pc = 45.99 bar, omega = 0.011:
// Z = 0.75560063799795267, rho = 2387.6148314740321 mol/m3,
// ln phi = -0.22920059250243610, f = 23.855070376925598 bar; with da/dT by
// mpmath's diff, the departures Hdep = R T (Z - 1) + (T da/dT - a) / (2 sqrt 2
// b) L = -1180.1829882462496 J/mol and Sdep = R ln(Z - B) + da/dT / (2 sqrt 2
// b) L = -3.9952330324863331 J/(mol K), L the logarithm of ln phi.
TEST(CorvanePhysics, PureMethaneMatchesTheTextbookEquation) {
  const CorvaneMixture methane({kMethane});
  const std::vector<double> x = {200, 30, 1};
  for (const char* phase : {"_liq", "_vap"}) {
    const double rho = methane.evaluate(std::string("rho") + phase, 0, x).value;
    EXPECT_NEAR(rho, 2387.6148314740321, 1e-11 * 2387.6) << phase;
    const double f = methane.evaluate(std::string("f1") + phase, 0, x).value;
    EXPECT_NEAR(f, 23.855070376925598, 1e-11 * 23.86) << phase;
    EXPECT_NEAR(std::log(f / 30), -0.22920059250243610, 1e-11) << phase;
  }
  // The ideal-gas parts of methane (compound database row 1), J/kmol.
  const compounds::HeatCapacity cp{37981, -74.622, 0.3019, -0.00028327, 9.0711e-08};
  const double h_ideal = 0.001 * compounds::h_ig(cp, -7.452e7, 200, 0).value;
  const double s_ideal = 0.001 * compounds::s_ig(cp, 186270, 200, 0).value -
                         kR * std::log(30 / 1.01325);
  EXPECT_NEAR(methane.evaluate("h_vap", 0, x).value - h_ideal, -1180.1829882462496, 1e-8);
  EXPECT_NEAR(methane.evaluate("s_vap", 0, x).value - s_ideal, -3.9952330324863331, 1e-10);
}

struct IdentityCase {
  const char* name;
  const char* phase;
  std::vector<double> x;  // T, P, mole fractions summing to 1
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

const IdentityCase kIdentityCases[] = {
    {"VapourOneRoot", "_vap", {300, 10, 0.6, 0.4}},
    {"LiquidThreeRoots", "_liq", {150, 5, 0.6, 0.4}},
    {"VapourThreeRoots", "_vap", {150, 5, 0.6, 0.4}},
    {"CompressedLiquid", "_liq", {200, 60, 0.3, 0.7}},
};

class CorvaneIdentities : public ::testing::TestWithParam<IdentityCase> {
 protected:
  CorvaneMixture mixture_{{kMethane, kEthane}, {0.01}};
  host::Evaluation eval(const std::string& property, int order,
                        const std::vector<double>& x) const {
    return mixture_.evaluate(property + GetParam().phase, order, x);
  }
};

// dh/dP = 1e5 (v - T dv/dT) and ds/dP = -1e5 dv/dT at fixed T and
// composition, with v = 1 / rho in m3/mol and P in bar.
TEST_P(CorvaneIdentities, EnthalpyAndEntropyPressureSlopesFollowTheVolume) {
  const std::vector<double>& x = GetParam().x;
  const host::Evaluation rho = eval("rho", 1, x);
  const double v = 1 / rho.value;
  const double v_T = -rho.gradient[0] / (rho.value * rho.value);
  const double h_P = eval("h", 1, x).gradient[1];
  const double s_P = eval("s", 1, x).gradient[1];
  EXPECT_NEAR(h_P, 1e5 * (v - x[0] * v_T), 1e-9 * std::fabs(1e5 * v));
  EXPECT_NEAR(s_P, -1e5 * v_T, 1e-9 * std::fabs(1e5 * v_T));
}

// sum z_k ln(f_k / (z_k P)) = (h_res - T s_res) / (R T). The ideal-gas
// enthalpy is h at P = 0 on the vapour root (Z = 1); the ideal-gas entropy at
// P is the vapour entropy at 1e-7 bar, where the departure is below 1e-7
// J/(mol K), shifted by -R ln(P / 1e-7).
TEST_P(CorvaneIdentities, FugacitiesGiveTheResidualGibbsEnergy) {
  const std::vector<double>& x = GetParam().x;
  const double T = x[0];
  const double P = x[1];
  double lnphi_sum = 0;
  for (int k = 0; k < 2; ++k) {
    const double f = eval("f" + std::to_string(k + 1), 0, x).value;
    lnphi_sum += x[2 + k] * std::log(f / (x[2 + k] * P));
  }
  std::vector<double> ideal = x;
  ideal[1] = 0;
  const double h_ideal = mixture_.evaluate("h_vap", 0, ideal).value;
  const double P_low = 1e-7;
  ideal[1] = P_low;
  const double s_ideal =
      mixture_.evaluate("s_vap", 0, ideal).value - kR * std::log(P / P_low);
  const double h_res = eval("h", 0, x).value - h_ideal;
  const double s_res = eval("s", 0, x).value - s_ideal;
  EXPECT_NEAR(lnphi_sum, (h_res - T * s_res) / (kR * T), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneIdentities, ::testing::ValuesIn(kIdentityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Methane alone at 298.15 K and 1.01325 bar: the ideal-gas part of the
// entropy is exactly 0.001 IGSo (186270 J/(kmol K)); the departure is small
// and negative.
TEST(CorvanePhysics, EntropyAtTheReferenceStateIsTheDatabaseEntropy) {
  const CorvaneMixture methane({kMethane});
  for (const char* s : {"s_liq", "s_vap"}) {
    const double departure = methane.evaluate(s, 0, {298.15, 1.01325, 1}).value - 186.27;
    EXPECT_LT(departure, 0) << s;
    EXPECT_GT(departure, -0.05) << s;
  }
}

}  // namespace
}  // namespace corvane_test
