// The stand-in host's readable output: the function's description and its
// arguments' labels come from the library's function table, and every
// gradient and Hessian entry is printed beside the argument it belongs to.
#include "host/function_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_plugin_instance.h"

namespace {

// Temperature and pressure come first, and the mole fractions are labelled with the names from the
// component file the instance loaded.
TEST(FunctionReport, DescribesAFunctionOfTheTableWithItsLabels) {
  const frame_test::TestPluginInstance instance("Methane 1 Ethane 2");
  const host::FunctionDescription function =
      host::describe_function(frame_test::test_plugin(), "h_vap", 4);
  EXPECT_EQ(function.name, "h_vap");
  EXPECT_EQ(function.description, "vapor phase molar enthalpy [J/mol]");
  EXPECT_EQ(function.labels, (std::vector<std::string>{
                                 "Temperature [K]", "Pressure [bar]",
                                 "Methane", "Ethane"}));
}

// A name missing from the library's table still gets a placeholder description and one "(no
// label)" per argument, three for nargs 3.
TEST(FunctionReport, SaysThatAFunctionIsNotInTheTable) {
  const frame_test::TestPluginInstance instance("Methane 1 Ethane 2");
  const host::FunctionDescription function =
      host::describe_function(frame_test::test_plugin(), "mix_value", 3);
  EXPECT_EQ(function.description, "(not in the library's function table)");
  EXPECT_EQ(function.labels, (std::vector<std::string>{
                                 "(no label)", "(no label)", "(no label)"}));
}

// The lines of `text` that contain `part`.
std::vector<std::string> lines_with(const std::string& text,
                                    const std::string& part) {
  // Splits on newlines and keeps the matching lines in their order, so an absent part gives an
  // empty vector.
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

class FormatEvaluation : public testing::Test {
 protected:
  // The name, the description and one label for each argument, given by hand here rather than read
  // from the library's table.
  const host::FunctionDescription function_{
      "water2_pt", "Test Enthalpy [kJ/kg]", {"P [bar]", "T [K]"}};
  const std::vector<double> x_{2.5, 300.0};
};

TEST_F(FormatEvaluation, LabelsEveryEntry) {
  // Status 0, value 0.125, a gradient of two entries and a row-major 2x2 Hessian with distinct
  // entries, so a misplaced entry shows up.
  const host::Evaluation evaluation{
      0, 0.125, {-7.5, 1024.0}, {11.0, 12.0, 21.0, 22.0}, {}};
  const std::string text = host::format_evaluation(function_, x_, evaluation);

  // The header line holds the name, two spaces, then the description.
  EXPECT_EQ(lines_with(text, "water2_pt").at(0),
            "water2_pt  Test Enthalpy [kJ/kg]");
  EXPECT_EQ(lines_with(text, "value").at(0), "  value 0.125");
  const struct {
    const char* label;
    const char* value;
  } gradient[] = {{"d/dx[0] P [bar]", " -7.5"}, {"d/dx[1] T [K]  ", " 1024"}};
  for (const auto& entry : gradient) {
    SCOPED_TRACE(entry.label);
    const std::vector<std::string> lines = lines_with(text, entry.label);
    ASSERT_EQ(lines.size(), 1u);
    const std::size_t length = std::string(entry.value).size();
    // Only the line's end is compared, so the value must be the last thing printed on its label's
    // line.
    EXPECT_EQ(lines[0].substr(lines[0].size() - length), entry.value);
  }
  // Row i, headed x[i], holds d2/dx[i]dx[j] in column j.
  std::vector<std::string> rows;
  for (const std::string& line : lines_with(text, "x[")) {
    // The prefix test keeps only lines that begin with four spaces and "x[", which leaves out the
    // gradient lines, since those also contain "x[" inside "d/dx[".
    if (line.rfind("    x[", 0) == 0) rows.push_back(line);
  }
  ASSERT_EQ(rows.size(), 2u);
  std::istringstream row0(rows[0]), row1(rows[1]);
  std::string name0, name1;
  double h00, h01, h10, h11;
  // Each row is read as its name followed by two numbers. h01 = 12 and h10 = 21 confirm that row
  // i, column j holds Hessian entry i*2+j.
  row0 >> name0 >> h00 >> h01;
  row1 >> name1 >> h10 >> h11;
  EXPECT_EQ(name0, "x[0]");
  EXPECT_EQ(name1, "x[1]");
  EXPECT_EQ((std::vector<double>{h00, h01, h10, h11}),
            (std::vector<double>{11.0, 12.0, 21.0, 22.0}));
}

}  // namespace
