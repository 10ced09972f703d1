// The functions of one region derive from one Gibbs function, so their
// derivatives obey the Maxwell relation ∂s/∂p = −100·∂v/∂T and
// ∂h/∂p = 100·(v − T·∂v/∂T) (100 converts bar·m3/kg to kJ/kg), and so do the
// derivatives of these relations. Wet steam is the mix of the liquid and
// vapour functions at Ts(p), with total p-derivatives through Ts(p).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brimsel_library.h"
#include "case_name.h"

namespace {

// Rounding of sums whose terms cancel; far below any wrong term.
constexpr double kRounding = 1e-10;

::testing::AssertionResult close(double a, double b, double scale) {
  if (std::fabs(a - b) <= kRounding * scale)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << a << " and " << b << " differ by " << std::fabs(a - b) << " (scale "
         << scale << ")";
}

struct State {
  const char* phase;  // "liq" or "vap": the region's functions
  double p, T;
};

void PrintTo(const State& s, std::ostream* os) {
  *os << s.phase << " at " << s.p << " bar, " << s.T << " K";
}

class GibbsIdentities : public brimsel_test::BrimselTest,
                        public ::testing::WithParamInterface<State> {
 protected:
  host::Evaluation at(const std::string& property) const {
    const State& s = GetParam();
    return evaluate(property + s.phase + "_pt", 2, {s.p, s.T});
  }
};

// Hessian entries: [0] pp, [1] pT, [3] TT.
TEST_P(GibbsIdentities, EntropyAndVolume) {
  const host::Evaluation s = at("s");
  const host::Evaluation v = at("v");
  const double scale = std::fabs(100 * v.gradient[1]);
  EXPECT_TRUE(close(s.gradient[0], -100 * v.gradient[1], scale));
  EXPECT_TRUE(
      close(s.hessian[0], -100 * v.hessian[1], std::fabs(100 * v.hessian[1])));
  EXPECT_TRUE(
      close(s.hessian[1], -100 * v.hessian[3], std::fabs(100 * v.hessian[3])));
}

TEST_P(GibbsIdentities, EnthalpyAndVolume) {
  const double T = GetParam().T;
  const host::Evaluation h = at("H");
  const host::Evaluation v = at("v");
  const double scale =
      100 * (std::fabs(v.value) + T * std::fabs(v.gradient[1]));
  EXPECT_TRUE(close(h.gradient[0], 100 * (v.value - T * v.gradient[1]), scale));
  // ∂/∂p and ∂/∂T of the relation.
  EXPECT_TRUE(
      close(h.hessian[0], 100 * (v.gradient[0] - T * v.hessian[1]),
            100 * (std::fabs(v.gradient[0]) + T * std::fabs(v.hessian[1]))));
  EXPECT_TRUE(close(h.hessian[1], -100 * T * v.hessian[3],
                    100 * T * std::fabs(v.hessian[3])));
}

// Both off-diagonal Hessian entries hold the one mixed derivative ∂²f/∂p∂T.
TEST_P(GibbsIdentities, MixedEntriesAreEqual) {
  for (const char* property : {"H", "s", "v"}) {
    SCOPED_TRACE(property);
    const host::Evaluation f = at(property);
    EXPECT_EQ(f.hessian[1], f.hessian[2]);
  }
}

INSTANTIATE_TEST_SUITE_P(Region1, GibbsIdentities,
                         ::testing::Values(State{"liq", 30, 300},
                                           State{"liq", 800, 300},
                                           State{"liq", 30, 500},
                                           State{"liq", 150, 580}),
                         test_support::CaseName());
INSTANTIATE_TEST_SUITE_P(Region2, GibbsIdentities,
                         ::testing::Values(State{"vap", 0.035, 300},
                                           State{"vap", 0.035, 700},
                                           State{"vap", 300, 700},
                                           State{"vap", 50, 1000}),
                         test_support::CaseName());

// A wet-steam function with the liquid and vapour functions it mixes.
struct WetSteam {
  const char* wet;
  const char* liquid;
  const char* vapour;
  double p;
};

void PrintTo(const WetSteam& w, std::ostream* os) {
  *os << w.wet << " at " << w.p << " bar";
}

class WetSteamMix : public brimsel_test::BrimselTest,
                    public ::testing::WithParamInterface<WetSteam> {
 protected:
  host::Evaluation saturation() const {
    return evaluate("Tsat_p", 2, {GetParam().p});
  }
  host::Evaluation wet(double quality) const {
    return evaluate(GetParam().wet, 2, {GetParam().p, quality});
  }
  host::Evaluation phase(const char* function) const {
    return evaluate(function, 2, {GetParam().p, saturation().value});
  }
};

// x = 0 is the liquid at Ts(p) and x = 1 the vapour; the p-gradient and the
// second p-derivative are the total derivatives through Ts(p):
// df/dp = f_p + f_T·Ts′ and d²f/dp² = f_pp + 2 f_pT·Ts′ + f_TT·Ts′² + f_T·Ts″.
TEST_P(WetSteamMix, EndsAreTheSaturatedPhases) {
  const host::Evaluation Ts = saturation();
  const double Ts1 = Ts.gradient[0];
  const double Ts2 = Ts.hessian[0];
  for (const double quality : {0.0, 1.0}) {
    const host::Evaluation f =
        phase(quality == 0 ? GetParam().liquid : GetParam().vapour);
    const host::Evaluation mix = wet(quality);
    SCOPED_TRACE(quality);
    EXPECT_TRUE(close(mix.value, f.value, std::fabs(f.value)));
    const double dp = f.gradient[0] + f.gradient[1] * Ts1;
    EXPECT_TRUE(
        close(mix.gradient[0], dp,
              std::fabs(f.gradient[0]) + std::fabs(f.gradient[1] * Ts1)));
    const double terms[] = {f.hessian[0], 2 * f.hessian[1] * Ts1,
                            f.hessian[3] * Ts1 * Ts1, f.gradient[1] * Ts2};
    double dpp = 0, scale = 0;
    for (double t : terms) {
      dpp += t;
      scale += std::fabs(t);
    }
    EXPECT_TRUE(close(mix.hessian[0], dpp, scale));
  }
}

// Between the ends the value is linear in x: x·f″ + (1 − x)·f′, with
// ∂/∂x = f″ − f′ and d²/dp∂x = df″/dp − df′/dp, neither depending on x.
TEST_P(WetSteamMix, MixesLinearlyInQuality) {
  const host::Evaluation liquid = wet(0);
  const host::Evaluation vapour = wet(1);
  const double span = vapour.value - liquid.value;
  for (const double quality : {0.3, 2.0, -0.5}) {
    SCOPED_TRACE(quality);
    const host::Evaluation mix = wet(quality);
    EXPECT_EQ(mix.status, 0);
    EXPECT_TRUE(mix.errors.empty());
    EXPECT_TRUE(close(mix.value,
                      quality * vapour.value + (1 - quality) * liquid.value,
                      std::fabs(vapour.value) + std::fabs(liquid.value)));
    EXPECT_TRUE(close(mix.gradient[1], span, std::fabs(span)));
    EXPECT_EQ(mix.gradient[1], wet(0).gradient[1]);
    EXPECT_EQ(mix.hessian[1], wet(0).hessian[1]);
    EXPECT_EQ(mix.hessian[1], mix.hessian[2]);
    EXPECT_TRUE(
        close(mix.hessian[1], vapour.gradient[0] - liquid.gradient[0],
              std::fabs(vapour.gradient[0]) + std::fabs(liquid.gradient[0])));
    EXPECT_EQ(mix.hessian[3], 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Enthalpy, WetSteamMix,
    ::testing::Values(WetSteam{"Htit_px", "Hliq_pt", "Hvap_pt", 1},
                      WetSteam{"Htit_px", "Hliq_pt", "Hvap_pt", 10},
                      WetSteam{"Htit_px", "Hliq_pt", "Hvap_pt", 100}),
    test_support::CaseName());
INSTANTIATE_TEST_SUITE_P(
    Entropy, WetSteamMix,
    ::testing::Values(WetSteam{"stit_px", "sliq_pt", "svap_pt", 1},
                      WetSteam{"stit_px", "sliq_pt", "svap_pt", 10},
                      WetSteam{"stit_px", "sliq_pt", "svap_pt", 100}),
    test_support::CaseName());

}  // namespace
