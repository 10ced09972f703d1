// The liquid functions against an independent 40-digit evaluation of the
// model (tools/corvane-reference.py: exact roots of the cubic, derivatives by
// high-precision differentiation), mostly at states whose cubic has three real
// roots: water and methanol below 1 bar, water + ethanol, n-hexane + water,
// the methane-ethane(-propane) states of the derivative test, and nonacosane
// far below its critical temperature, and below 1e-4 bar states with three
// real roots and with one. Values agree to 1e-12; each gradient and Hessian
// entry, scaled by its variables (T, P, 1 for a mole fraction), to 1e-10 and
// 1e-7 of the largest scaled entry of its row.
//
// For liquid water at 300 K from 1 bar down to 1e-5 bar, the pressure row of
// s_liq and the (P, P) entry of rho_liq hold to 1e-9 of each entry itself:
// there the ideal gas's term and the departure's nearly cancel (s), or the
// leading terms of the (P, P) entry do (rho), so a row scale would hide the
// loss of digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "corvane_mixture.h"
#include "tab_separated.h"

namespace corvane_test {
namespace {

constexpr double kValueTolerance = 1e-12;
constexpr double kGradientTolerance = 1e-10;
constexpr double kHessianTolerance = 1e-7;
constexpr double kEntryTolerance = 1e-9;
constexpr int kT = 0;
constexpr int kP = 1;

struct Reference {
  std::string state;
  std::vector<int> ids;
  std::vector<double> aij;
  std::vector<double> x;  // T, P, mole fractions
  std::string function;
  double value;
  std::vector<double> gradient;
  std::vector<double> hessian;  // row-major
};

void PrintTo(const Reference& r, std::ostream* os) { *os << r.state << ' ' << r.function; }

template <class T>
std::vector<T> numbers(const std::string& field) {
  std::vector<T> out;
  if (field == "-") return out;
  std::istringstream in(field);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(static_cast<T>(std::stod(item)));
  return out;
}

std::vector<Reference> references() {
  std::vector<Reference> rows;
  for (const std::vector<std::string>& f : test_support::read_tab_separated(LIQUID_REFERENCE)) {
    if (f.empty() || f[0].empty() || f[0][0] == '#') continue;
    rows.push_back({f.at(0), numbers<int>(f.at(1)), numbers<double>(f.at(2)),
                    numbers<double>(f.at(3)), f.at(4), std::stod(f.at(5)),
                    numbers<double>(f.at(6)), numbers<double>(f.at(7))});
  }
  return rows;
}

// Positions in one row of scaled entries where |actual - expected| exceeds
// tolerance times the largest |expected|.
std::string row_mismatches(const std::vector<double>& actual,
                           const std::vector<double>& expected, double tolerance,
                           const std::string& label) {
  double largest = 0;
  for (double e : expected) largest = std::max(largest, std::fabs(e));
  std::ostringstream out;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const double error = std::fabs(actual[k] - expected[k]);
    if (!(error <= tolerance * largest)) {
      out << ' ' << label << k << ": " << actual[k] << " against " << expected[k]
          << " (" << error / largest << " of the row)";
    }
  }
  return out.str();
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

  EXPECT_LE(std::fabs(e.value - r.value), kValueTolerance * std::fabs(r.value))
      << e.value << " against " << r.value;

  std::vector<double> scale(nargs, 1.0);
  scale[0] = r.x[0];
  scale[1] = r.x[1];
  std::vector<double> gradient(nargs), expected_gradient(nargs);
  for (int k = 0; k < nargs; ++k) {
    gradient[k] = e.gradient[k] * scale[k];
    expected_gradient[k] = r.gradient[k] * scale[k];
  }
  const std::string gradient_faults =
      row_mismatches(gradient, expected_gradient, kGradientTolerance, "gradient ");
  EXPECT_TRUE(gradient_faults.empty()) << gradient_faults;

  for (int row = 0; row < nargs; ++row) {
    std::vector<double> hessian(nargs), expected_hessian(nargs);
    for (int k = 0; k < nargs; ++k) {
      hessian[k] = e.hessian[row * nargs + k] * scale[row] * scale[k];
      expected_hessian[k] = r.hessian[row * nargs + k] * scale[row] * scale[k];
    }
    const std::string hessian_faults = row_mismatches(
        hessian, expected_hessian, kHessianTolerance, "hessian " + std::to_string(row) + ",");
    EXPECT_TRUE(hessian_faults.empty()) << hessian_faults;
  }
}

// An entry of the gradient (row < 0) or of the Hessian.
struct Entry {
  const char* name;
  int row;
  int column;
};

struct EntryCheck {
  std::string function;
  std::vector<Entry> entries;
};

TEST(CorvaneLiquidReferenceEntries, PressureRowsOfLiquidWaterHoldEachEntry) {
  const std::vector<std::string> states = {"water_300K_1bar", "water_300K_0.1bar",
                                           "water_300K_1mbar", "water_300K_0.01mbar"};
  const std::vector<EntryCheck> checks = {
      {"s_liq", {{"P", -1, kP}, {"P,T", kP, kT}, {"P,P", kP, kP}, {"P,z1", kP, 2}}},
      {"rho_liq", {{"P,P", kP, kP}}},
  };
  std::size_t checked = 0;
  for (const Reference& r : references()) {
    if (std::find(states.begin(), states.end(), r.state) == states.end()) continue;
    for (const EntryCheck& check : checks) {
      if (check.function != r.function) continue;
      ++checked;
      const CorvaneMixture mixture(r.ids, r.aij);
      const host::Evaluation e = mixture.evaluate(r.function, 2, r.x);
      ASSERT_EQ(e.status, 0);
      const int nargs = static_cast<int>(r.x.size());
      for (const Entry& entry : check.entries) {
        const int k = entry.row < 0 ? entry.column : entry.row * nargs + entry.column;
        const double actual = entry.row < 0 ? e.gradient[k] : e.hessian[k];
        const double expected = entry.row < 0 ? r.gradient[k] : r.hessian[k];
        const double error = std::fabs(actual - expected) / std::fabs(expected);
        EXPECT_LE(error, kEntryTolerance)
            << r.state << ' ' << r.function << ' ' << (entry.row < 0 ? "gradient " : "hessian ")
            << entry.name << ": " << actual << " against " << expected;
      }
    }
  }
  EXPECT_EQ(checked, states.size() * checks.size());
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneLiquidReference, ::testing::ValuesIn(references()),
                         [](const auto& info) {
                           std::string name = info.param.state + "_" + info.param.function;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
}  // namespace corvane_test
