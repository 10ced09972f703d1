// The composition floor: mole fractions not all 0 whose largest magnitude is
// below 1e-10 are refused with code 4 and a message that names the floor, for
// every kind of function and with nothing written. Far below it the library
// returned inf or NaN with status 0 where the exact results are finite, and
// below about 1e-161 the liquid functions silently took the vapour root. The
// floor itself, mole fractions all 0, a NaN among small mole fractions and a
// trace beside an ordinary mole fraction are not refused by it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "corvane_mixture.h"
#include "floor_refusal.h"

namespace corvane_test {
namespace {

constexpr double kFloor = 1e-10;
constexpr char kFloorMessage[] = "0 < max |z| < 1e-10";

struct Refused {
  const char* name;
  double z1;
  double z2;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class CorvaneCompositionFloorRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(CorvaneCompositionFloorRefusal, EveryFunctionReportsTheFloorAndWritesNothing) {
  const CorvaneMixture mixture({kMethane, kEthane});
  expect_every_function_refused(mixture, {300, 1, GetParam().z1, GetParam().z2},
                                kFloorMessage);
}

// Each of the states past the first two stood for one way the results left
// the range of doubles or the root was lost.
INSTANTIATE_TEST_SUITE_P(
    BelowTheFloor, CorvaneCompositionFloorRefusal,
    ::testing::Values(
        Refused{"JustBelow", std::nextafter(kFloor, 0.0), std::nextafter(kFloor, 0.0)},
        Refused{"JustBelowBesideZero", 0.0, -std::nextafter(kFloor, 0.0)},
        // a_m^3 underflows: the fugacity's Hessian was infinite.
        Refused{"AttractionCubedUnderflows", 5e-58, 5e-58},
        // b_m^3 underflows: the Hessians of h and s were infinite.
        Refused{"CovolumeCubedUnderflows", 5e-104, 5e-104},
        // The cubic's constant term underflows: rho_liq was the vapour's.
        Refused{"CubicConstantUnderflows", 5e-164, 5e-164},
        // 1 / (2 sqrt 2 b_m) overflows: NaN throughout.
        Refused{"Subnormal", 1e-320, 1e-320},
        Refused{"Negative", -5e-58, -5e-58},
        Refused{"SmallestPositive", std::numeric_limits<double>::denorm_min(), 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CorvaneCompositionFloor, FloorZeroNaNAndTracesAreNotRefusedByIt) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const std::string& function : kEveryKindOfFunction) {
    SCOPED_TRACE(function);
    for (const std::vector<double>& x : std::vector<std::vector<double>>{
             {300, 1, kFloor, kFloor}, {300, 1, 0.0, -kFloor}, {300, 1, 1.0, 1e-300},
             {300, 1e-80, kFloor, kFloor}}) {
      const host::Evaluation e = mixture.evaluate(function, 2, x);
      EXPECT_EQ(e.status, 0);
      EXPECT_TRUE(e.errors.empty()) << x[2] << ' ' << x[3];
      // At the floor the vapour's results (the liquid's root is negative
      // there) are finite, and so are the trace's; a negative mole fraction
      // makes the entropy not a number.
      if (x[3] >= 0 && (function.find("_vap") != std::string::npos || x[2] == 1.0)) {
        std::vector<double> entries = e.hessian;
        entries.push_back(e.value);
        entries.insert(entries.end(), e.gradient.begin(), e.gradient.end());
        for (const double v : entries) {
          EXPECT_TRUE(std::isfinite(v)) << x[1] << ' ' << x[2] << ' ' << x[3] << ": " << v;
        }
      }
    }
    // All 0 is computed (CorvaneEdges.AllMoleFractionsZero holds its
    // results).
    const host::Evaluation zero = mixture.evaluate(function, 0, {300, 1, 0.0, -0.0});
    EXPECT_EQ(zero.status, 0);
    EXPECT_TRUE(zero.errors.empty());

    const host::Evaluation not_a_number = mixture.evaluate(function, 2, {300, 1, nan, 1e-20});
    ASSERT_EQ(not_a_number.errors.size(), 1u);
    EXPECT_EQ(not_a_number.errors[0].code, 1);
    EXPECT_EQ(not_a_number.errors[0].text, "No converge z inicial");
  }
}

// Both floors at once: the pressure's is reported.
TEST(CorvaneCompositionFloor, ThePressureFloorIsReportedFirst) {
  const CorvaneMixture mixture({kMethane, kEthane});
  const host::Evaluation e = mixture.evaluate("rho_vap", 0, {300, 1e-90, 1e-20, 1e-20});
  ASSERT_EQ(e.errors.size(), 1u);
  EXPECT_EQ(e.errors[0].code, 4);
  EXPECT_EQ(e.errors[0].text, "0 < |P| < 1e-80 bar");
}

}  // namespace
}  // namespace corvane_test
