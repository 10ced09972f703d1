// The pressure floor: a pressure other than 0 of magnitude below 1e-80 bar is
// refused with code 4 and a message that names the floor, for every kind of
// function and with nothing written; the floor itself and its negative, P = 0
// and NaN are not refused by it. At the floor, every kind of function (rho, h,
// s and each fugacity, liquid and vapour) of light, middle and heavy
// compounds, pure and mixed, from 10 K to 1e4 K, agrees with an independent
// high-precision evaluation (tools/corvane-floor-reference.py): values to
// 1e-12 relative,
// each gradient and Hessian entry, scaled by its variables (T, P, 1 for a
// mole fraction), to a small multiple of the largest scaled entry of its row
// wherever the exact entries are within the range of doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "corvane_mixture.h"
#include "floor_refusal.h"
#include "reference_table.h"

namespace corvane_test {
namespace {

constexpr double kFloor = 1e-80;
constexpr char kFloorMessage[] = "0 < |P| < 1e-80 bar";

struct Refused {
  const char* name;
  double P;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class CorvanePressureFloorRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(CorvanePressureFloorRefusal, EveryFunctionReportsTheFloorAndWritesNothing) {
  const CorvaneMixture mixture({kWater, kEthanol});
  expect_every_function_refused(mixture, {300, GetParam().P, 0.4, 0.6}, kFloorMessage);
}

INSTANTIATE_TEST_SUITE_P(
    BelowTheFloor, CorvanePressureFloorRefusal,
    ::testing::Values(
        Refused{"JustBelow", std::nextafter(kFloor, 0.0)},
        Refused{"TenTimesBelow", 1e-81},
        Refused{"SmallestNormal", std::numeric_limits<double>::min()},
        Refused{"SmallestPositive", std::numeric_limits<double>::denorm_min()},
        Refused{"NegativeJustAbove", -std::nextafter(kFloor, 0.0)},
        Refused{"NegativeTenTimesAbove", -1e-90},
        Refused{"LargestNegative", -std::numeric_limits<double>::denorm_min()}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressures the floor does not refuse: the floor itself and its negative are
// computed, P = 0 keeps the ideal-gas vapour and the not-a-number liquid, and
// NaN fails in the root search.
TEST(CorvanePressureFloor, FloorZeroNegativeAndNaNAreNotRefusedByIt) {
  const CorvaneMixture mixture({kWater, kEthanol});
  for (const std::string& function : kEveryKindOfFunction) {
    const host::Evaluation floor = mixture.evaluate(function, 2, {300, kFloor, 0.4, 0.6});
    EXPECT_EQ(floor.status, 0) << function;
    EXPECT_TRUE(floor.errors.empty()) << function;
    EXPECT_TRUE(std::isfinite(floor.value)) << function << ' ' << floor.value;

    const host::Evaluation negative = mixture.evaluate(function, 2, {300, -kFloor, 0.4, 0.6});
    EXPECT_EQ(negative.status, 0) << function;
    EXPECT_TRUE(negative.errors.empty()) << function;

    const host::Evaluation nan = mixture.evaluate(
        function, 2, {300, std::numeric_limits<double>::quiet_NaN(), 0.4, 0.6});
    ASSERT_EQ(nan.errors.size(), 1u) << function;
    EXPECT_EQ(nan.errors[0].code, 1) << function;
    EXPECT_EQ(nan.errors[0].text, "No converge z inicial") << function;
  }
  const std::vector<double> zero = {300, 0, 0.4, 0.6};
  const host::Evaluation rho_vap = mixture.evaluate("rho_vap", 1, zero);
  EXPECT_EQ(rho_vap.status, 0);
  EXPECT_EQ(rho_vap.value, 0.0);
  EXPECT_DOUBLE_EQ(rho_vap.gradient[1], 1e5 / (8.314472 * 300));
  for (const char* function : {"rho_liq", "h_liq", "s_liq", "f1_liq", "f1_vap"}) {
    const host::Evaluation e = mixture.evaluate(function, 0, zero);
    EXPECT_EQ(e.status, 0) << function;
    EXPECT_TRUE(e.errors.empty()) << function;
    EXPECT_TRUE(std::isnan(e.value)) << function << ' ' << e.value;
  }
  EXPECT_EQ(mixture.evaluate("s_vap", 0, zero).value, std::numeric_limits<double>::infinity());
}

constexpr double kValueTolerance = 1e-12;
constexpr double kRowTolerance = 1e-11;

// Entries of one row of scaled entries that miss the exact ones by more than
// the tolerance times the row's largest exact entry. Entries whose exact
// value lies outside the range of doubles (0 after reading, or infinite)
// are not held.
std::string row_faults(const std::vector<double>& actual, const std::vector<double>& exact,
                       const std::vector<double>& unscaled_exact, const std::string& label) {
  // Only the entries within the range of doubles are held, and only they
  // set the row's scale: an infinite one would excuse every other entry.
  const auto held = [&](std::size_t k) {
    return std::isfinite(exact[k]) &&
           !(unscaled_exact[k] != 0 &&
             std::fabs(unscaled_exact[k]) < std::numeric_limits<double>::min());
  };
  double largest = 0;
  for (std::size_t k = 0; k < exact.size(); ++k) {
    if (held(k)) largest = std::max(largest, std::fabs(exact[k]));
  }
  std::ostringstream out;
  for (std::size_t k = 0; k < exact.size(); ++k) {
    if (!held(k)) continue;
    // In a row whose held entries are all exactly 0, each must come out
    // within the tolerance of 0.
    const double difference = std::fabs(actual[k] - exact[k]);
    const double error = largest > 0 ? difference / largest : difference;
    if (!(error <= kRowTolerance)) {
      out << ' ' << label << k << ": " << actual[k] << " against " << exact[k] << " (" << error
          << " of the row)";
    }
  }
  return out.str();
}

class CorvaneFloorReference : public ::testing::TestWithParam<Reference> {};

TEST_P(CorvaneFloorReference, AgreesWithHighPrecisionEvaluation) {
  const Reference& r = GetParam();
  const CorvaneMixture mixture(r.ids, r.aij);
  const host::Evaluation e = mixture.evaluate(r.function, 2, r.x);
  ASSERT_EQ(e.status, 0);
  const int nargs = static_cast<int>(r.x.size());
  // An exact value below the range of doubles (it reads as 0) must come
  // out below it too.
  const double value_error =
      r.value != 0 ? std::fabs(e.value - r.value) / std::fabs(r.value)
                   : (std::fabs(e.value) < std::numeric_limits<double>::min() ? 0.0 : 1.0);
  EXPECT_LE(value_error, kValueTolerance)
      << e.value << " against " << r.value << " (relative error " << value_error << ")";

  std::vector<double> scale(nargs, 1.0);
  scale[0] = r.x[0];
  scale[1] = r.x[1];
  std::vector<double> gradient(nargs), exact_gradient(nargs);
  for (int k = 0; k < nargs; ++k) {
    gradient[k] = e.gradient[k] * scale[k];
    exact_gradient[k] = r.gradient[k] * scale[k];
  }
  const std::string faults = row_faults(gradient, exact_gradient, r.gradient, "gradient ");
  EXPECT_TRUE(faults.empty()) << faults;
  for (int row = 0; row < nargs; ++row) {
    std::vector<double> hessian(nargs), exact_hessian(nargs), unscaled(nargs);
    for (int k = 0; k < nargs; ++k) {
      hessian[k] = e.hessian[row * nargs + k] * scale[row] * scale[k];
      exact_hessian[k] = r.hessian[row * nargs + k] * scale[row] * scale[k];
      unscaled[k] = r.hessian[row * nargs + k];
    }
    const std::string row_fault = row_faults(hessian, exact_hessian, unscaled,
                                             "hessian " + std::to_string(row) + ",");
    EXPECT_TRUE(row_fault.empty()) << row_fault;
  }
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneFloorReference, ::testing::ValuesIn(read_reference_table(FLOOR_REFERENCE)),
                         [](const auto& info) {
                           std::string name = info.param.state + "_" + info.param.function;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace corvane_test
