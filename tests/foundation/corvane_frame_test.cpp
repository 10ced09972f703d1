// Corvane's property functions run the shared frame: every export reports a
// broken contract with its own name as the source unit, and the refusals of
// an instance that cannot answer a call come through errorcallback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "corvane_plugin.h"
#include "death_test_pattern.h"
#include "tab_separated.h"
#include "temp_directory.h"

namespace {

using foundation_test::corvane;

// Only the second field of each function-table line, the export name, is kept.
std::vector<std::string> export_names() {
  std::vector<std::string> names;
  for (const auto& fields : test_support::read_tab_separated(FUNCTION_TABLE)) {
    names.push_back(fields.at(1));
  }
  return names;
}

// A null data pointer breaks the first contract checked. Each of the 42 exports must die with a
// report naming the export itself as the source unit.
TEST(CorvaneFrameDeathTest, EveryExportReportsItsOwnUnit) {
  const std::vector<std::string> names = export_names();
  ASSERT_EQ(names.size(), 42u);
  for (const std::string& name : names) {
    const PropertyFunction function = corvane().function(name);
    ASSERT_NE(function, nullptr) << name;
    // x and value are valid, so data is the only broken argument.
    const double x[4] = {300, 1, 0.5, 0.5};
    double value = 0;
    EXPECT_DEATH(function(nullptr, 0, 4, x, &value, nullptr, nullptr, nullptr,
                          nullptr),
                 "Assertion failed: data != NULL, file " + name + ", line " +
                     test_support::kDigitsPattern);
  }
}

struct Refusal {
  const char* what;
  const char* component_file;
  const char* function;
  std::vector<double> x;
  std::string text;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

// Each call has an argument count wrong for the listed mixture, taking two leading arguments plus
// one per compound. Two compounds allow at most 2 + 2 = 4, so five fail. No file allows 2. f3
// needs 2 + 3 = 5. f18 needs 2 + 18 = 20.
const Refusal kRefusals[] = {
    {"too few arguments", "Methane 1\nEthane 2\n", "h_vap", {300, 1},
     "3 or more arguments expected. Called with 2"},
    {"unknown compound", "Methane 1\nNone 6\n", "rho_vap", {300, 1, 0.5, 0.5},
     "Compound ID 6 is not in the database"},
    {"more mole fractions than components", "Methane 1\nEthane 2\n", "s_liq",
     {300, 1, 0.3, 0.3, 0.4}, "4 or fewer arguments expected. Called with 5"},
    {"no component file", "missing", "rho_liq", {300, 1, 1},
     "2 or fewer arguments expected. Called with 3"},
    {"fugacity of a slot beyond the call", "Methane 1\nEthane 2\nPropane 3\n",
     "f3_vap", {300, 1, 0.5, 0.5}, "5 or more arguments expected. Called with 4"},
    {"fugacity of a slot beyond the instance", "Methane 1\nEthane 2\n",
     "f18_liq", {300, 1, 0.5, 0.5}, "20 or more arguments expected. Called with 4"},
};

class CorvaneRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(CorvaneRefusalTest, ReportsWithCodeOneAndWritesNothing) {
  const Refusal& refusal = GetParam();
  const test_support::ScopedWorkingDirectory directory;
  if (std::string(refusal.component_file) != "missing") {
    directory.write("CorvaneID.txt", refusal.component_file);
  }
  const host::Instance instance(corvane());
  const host::Evaluation evaluation =
      corvane().evaluate(refusal.function, instance.data(), 2, refusal.x, 3);
  EXPECT_EQ(evaluation.status, 3);
  ASSERT_EQ(evaluation.errors.size(), 1u);
  EXPECT_EQ(evaluation.errors[0].code, 1);
  EXPECT_EQ(evaluation.errors[0].text, refusal.text);
  // The host's arrays start as zeros: nothing was written into them.
  EXPECT_EQ(evaluation.value, 0.0);
  EXPECT_EQ(evaluation.gradient, std::vector<double>(refusal.x.size(), 0.0));
  EXPECT_EQ(evaluation.hessian,
            std::vector<double>(refusal.x.size() * refusal.x.size(), 0.0));
}

INSTANTIATE_TEST_SUITE_P(Corvane, CorvaneRefusalTest,
                         ::testing::ValuesIn(kRefusals),
                         test_support::CaseName());

}  // namespace
