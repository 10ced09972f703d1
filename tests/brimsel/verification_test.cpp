// The published verification values of IAPWS-IF97, read from the copy of its
// tables: region 1 (Table 5) and region 2 (Table 15) for h, s, v and
// cp = ∂h/∂T, and the saturation temperatures of Table 36, each to the nine
// printed digits.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "brimsel_library.h"
#include "case_name.h"

namespace {

// Nine printed digits: a relative difference of 5e-9 at most.
constexpr double kNineDigits = 5e-9;

struct Reference {
  int table;
  double p;  // bar
  double T;  // K, NaN for the saturation table
  std::string property;
  double value;
};

void PrintTo(const Reference& r, std::ostream* os) {
  *os << "Table " << r.table << ' ' << r.property << " at " << r.p << " bar";
  if (!std::isnan(r.T)) *os << ", " << r.T << " K";
}

// Rows of `table` from the verification file, for the properties listed.
std::vector<Reference> references(int table,
                                  const std::vector<std::string>& properties) {
  std::ifstream file(IF97_VERIFICATION);
  std::string line;
  std::getline(file, line);  // column names
  std::vector<Reference> rows;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string number, p_MPa, T_K, property, value;
    std::getline(fields, number, '\t');
    std::getline(fields, p_MPa, '\t');
    std::getline(fields, T_K, '\t');
    std::getline(fields, property, '\t');
    std::getline(fields, value, '\t');
    if (std::stoi(number) != table) continue;
    for (const std::string& wanted : properties) {
      if (property != wanted) continue;
      rows.push_back({table, std::stod(p_MPa) * 10,
                      T_K == "-" ? NAN : std::stod(T_K), property,
                      std::stod(value)});
    }
  }
  return rows;
}

// The function of a region's property and whether the reference is its
// T-derivative (cp) rather than its value.
struct Source {
  std::string function;
  bool temperature_derivative;
};

Source source(int table, const std::string& property) {
  const std::string phase = table == 5 ? "liq" : "vap";
  if (property == "h") return {"H" + phase + "_pt", false};
  if (property == "cp") return {"H" + phase + "_pt", true};
  return {property + phase + "_pt", false};  // s, v
}

class StateVerification : public brimsel_test::BrimselTest,
                          public ::testing::WithParamInterface<Reference> {};

TEST_P(StateVerification, MatchesThePublishedValue) {
  const Reference& r = GetParam();
  const Source s = source(r.table, r.property);
  const host::Evaluation e = evaluate(s.function, 1, {r.p, r.T});
  ASSERT_EQ(e.status, 0);
  const double computed = s.temperature_derivative ? e.gradient[1] : e.value;
  EXPECT_NEAR(computed, r.value, kNineDigits * std::fabs(r.value));
}

const std::vector<std::string> kStateProperties = {"h", "s", "v", "cp"};
INSTANTIATE_TEST_SUITE_P(Region1Table5, StateVerification,
                         ::testing::ValuesIn(references(5, kStateProperties)),
                         test_support::CaseName());
INSTANTIATE_TEST_SUITE_P(Region2Table15, StateVerification,
                         ::testing::ValuesIn(references(15, kStateProperties)),
                         test_support::CaseName());

class SaturationVerification : public brimsel_test::BrimselTest,
                               public ::testing::WithParamInterface<Reference> {
};

TEST_P(SaturationVerification, MatchesThePublishedTemperature) {
  const Reference& r = GetParam();
  const host::Evaluation e = evaluate("Tsat_p", 0, {r.p});
  ASSERT_EQ(e.status, 0);
  EXPECT_NEAR(e.value, r.value, kNineDigits * r.value);
}

INSTANTIATE_TEST_SUITE_P(Table36, SaturationVerification,
                         ::testing::ValuesIn(references(36, {"Ts"})),
                         test_support::CaseName());

// The file holds what the tests above expect: three points per region table
// and three saturation pressures.
TEST(VerificationFile, HoldsEveryTable) {
  EXPECT_EQ(references(5, kStateProperties).size(), 12u);
  EXPECT_EQ(references(15, kStateProperties).size(), 12u);
  EXPECT_EQ(references(36, {"Ts"}).size(), 3u);
}

}  // namespace
