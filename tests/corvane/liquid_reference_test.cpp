// The liquid functions against an independent 40-digit evaluation of the
// model (tools/corvane-reference.py: exact roots of the cubic, derivatives by
// high-precision differentiation), mostly at states whose cubic has three real
// roots: water and methanol below 1 bar, water + ethanol, n-hexane + water,
// the methane-ethane(-propane) states of the derivative test, and nonacosane
// far below its critical temperature, and below 1e-4 bar states with three
// real roots and with one, down to 1e-9 bar, among them mixtures whose mole
// fractions add up to 1 only to rounding. Every component's fugacity is
// checked.
//
// Each value, gradient entry and Hessian entry is held to a small multiple of
// its own magnitude. A row's scale would hide the entries that are far
// smaller than the rest of their row and lose their digits to cancellation
// unless formed without it: the pressure row of s_liq, where the ideal gas's
// and the departure's terms nearly cancel for a liquid, the (P, P) entries of
// a liquid, whose leading terms cancel, and the mole-fraction curvatures of
// h_liq and s_liq at a vapour-like root at very low pressure, which are of
// order P where the rest of their row is of order 1. In addition, the gradient and each Hessian
// row, every entry scaled by its variables (T, P, 1 for a mole fraction),
// agree to a small multiple of the largest scaled entry of the row, which
// holds the large entries tighter.
//
// Each tolerance is about four times the largest error over the table. The
// loosest, that of a Hessian entry, is set by entries that are small beside
// the terms they are formed from, such as the (P, z1) entry of f2_liq of
// liquid methane-ethane at 150 K and 5 bar, 1/6000 of its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "corvane_mixture.h"
#include "reference_table.h"

namespace corvane_test {
namespace {

// Relative to the entry itself: the value, the pressure slope, the other
// gradient entries, every Hessian entry.
constexpr double kValueTolerance = 8e-14;
constexpr double kPressureSlopeTolerance = 8e-14;
constexpr double kGradientEntryTolerance = 5e-13;
constexpr double kHessianEntryTolerance = 6e-12;
// Relative to the largest scaled entry of the row.
constexpr double kGradientRowTolerance = 8e-14;
constexpr double kHessianRowTolerance = 2e-13;
constexpr int kT = 0;
constexpr int kP = 1;


// T, P, z1, z2, ...
std::string argument_name(int k) {
  return k == kT ? "T" : k == kP ? "P" : "z" + std::to_string(k - 1);
}

std::string full_digits(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

std::string short_form(double v) {
  std::ostringstream out;
  out.precision(2);
  out << v;
  return out.str();
}

// Fails the test where |actual - expected| exceeds tolerance times `scale`,
// naming `what` and the error relative to `scale` (`measure` says which).
void expect_within(double actual, double expected, double scale, double tolerance,
                   const std::string& what, const char* measure) {
  const double error = std::fabs(actual - expected) / scale;
  if (!(error <= tolerance)) {
    ADD_FAILURE() << what << ": " << measure << ' ' << short_form(error) << " (tolerance "
                  << short_form(tolerance) << "); " << full_digits(actual) << " against "
                  << full_digits(expected);
  }
}

void expect_relative(double actual, double expected, double tolerance,
                     const std::string& what) {
  expect_within(actual, expected, std::fabs(expected), tolerance, what, "relative error");
}

// Entries scaled by their variables, each within tolerance times the largest
// scaled entry of the row.
void expect_row_within(const std::vector<double>& actual, const std::vector<double>& expected,
                       double tolerance, const std::vector<std::string>& names) {
  double largest = 0;
  for (double e : expected) largest = std::max(largest, std::fabs(e));
  for (std::size_t k = 0; k < expected.size(); ++k) {
    expect_within(actual[k], expected[k], largest, tolerance, names[k] + " scaled",
                  "error relative to the row");
  }
}

class CorvaneLiquidReference : public ::testing::TestWithParam<Reference> {};

TEST_P(CorvaneLiquidReference, AgreesWithHighPrecisionEvaluation) {
  const Reference& r = GetParam();
  const CorvaneMixture mixture(r.ids, r.aij);
  const host::Evaluation e = mixture.evaluate(r.function, 2, r.x);
  ASSERT_EQ(e.status, 0);
  const int nargs = static_cast<int>(r.x.size());
  ASSERT_EQ(r.gradient.size(), static_cast<std::size_t>(nargs));
  ASSERT_EQ(r.hessian.size(), static_cast<std::size_t>(nargs * nargs));

  expect_relative(e.value, r.value, kValueTolerance, "value");
  for (int k = 0; k < nargs; ++k) {
    expect_relative(e.gradient[k], r.gradient[k],
                    k == kP ? kPressureSlopeTolerance : kGradientEntryTolerance,
                    "gradient " + argument_name(k));
  }
  for (int row = 0; row < nargs; ++row) {
    for (int k = 0; k < nargs; ++k) {
      expect_relative(e.hessian[row * nargs + k], r.hessian[row * nargs + k],
                      kHessianEntryTolerance,
                      "hessian (" + argument_name(row) + ", " + argument_name(k) + ")");
    }
  }

  std::vector<double> scale(nargs, 1.0);
  scale[kT] = r.x[kT];
  scale[kP] = r.x[kP];
  std::vector<std::string> names(nargs);
  std::vector<double> gradient(nargs), expected_gradient(nargs);
  for (int k = 0; k < nargs; ++k) {
    names[k] = "gradient " + argument_name(k);
    gradient[k] = e.gradient[k] * scale[k];
    expected_gradient[k] = r.gradient[k] * scale[k];
  }
  expect_row_within(gradient, expected_gradient, kGradientRowTolerance, names);
  for (int row = 0; row < nargs; ++row) {
    std::vector<double> hessian(nargs), expected_hessian(nargs);
    for (int k = 0; k < nargs; ++k) {
      names[k] = "hessian (" + argument_name(row) + ", " + argument_name(k) + ")";
      hessian[k] = e.hessian[row * nargs + k] * scale[row] * scale[k];
      expected_hessian[k] = r.hessian[row * nargs + k] * scale[row] * scale[k];
    }
    expect_row_within(hessian, expected_hessian, kHessianRowTolerance, names);
  }
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneLiquidReference, ::testing::ValuesIn(read_reference_table(LIQUID_REFERENCE)),
                         [](const auto& info) {
                           std::string name = info.param.state + "_" + info.param.function;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
}  // namespace corvane_test
