// The command-line host as a user runs it. Every number must be a number as
// a whole and DERIVREQUEST an integer of at most 2; anything else ends the
// run with exit status 2 and one line naming the argument, before the
// library is loaded. A mixture library without components is reported once,
// with its component file and the working directory; a wrong argument count
// stays the library's own refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_directory.h"

namespace {

struct HostCase {
  const char* name;
  // Written to `component_file` in the working directory unless null.
  const char* component_file;
  const char* component_text;
  std::vector<std::string> arguments;  // LIBRARY and what follows it
  int exit_status;
  // Standard error exactly, with {cwd} standing for the working directory.
  std::string err;
  // A part of standard output; "" when nothing may be printed there.
  std::string out_part;
};

std::ostream& operator<<(std::ostream& out, const HostCase& c) {
  return out << c.name;
}

const HostCase kCases[] = {
    // Ts(1.01325 bar), the normal boiling point of IAPWS-IF97: 373.1243 K.
    {"GoodCall", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "2", "1.01325"}, 0, "",
     "value 373.1243"},
    // IAPWS-IF97's check value of region 1: h(3 MPa, 300 K) = 115.331273.
    {"ExponentAndHexadecimal", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Hliq_pt", "0", "3e1", "0x1.2cp8"}, 0, "",
     "value 115.331273"},
    {"NotANumberIsANumber", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "nan"}, 0, "", "value "},
    // An infinity is passed on, and the library refuses it.
    {"InfinityIsANumber", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "-inf"}, 1, "",
     "error 4: |x| > 1e12"},
    {"NegativeDerivrequestAsksForTheValue", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "-1", "1.01325"}, 0, "",
     "value 373.1243"},
    {"Letters", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "1", "abc"}, 2,
     "thermohost: argument x[0] of Tsat_p is not a number: \"abc\"\n", ""},
    {"DecimalComma", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "1,01325"}, 2,
     "thermohost: argument x[0] of Tsat_p is not a number: \"1,01325\"\n", ""},
    {"EmptyArgument", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Hliq_pt", "0", "30", ""}, 2,
     "thermohost: argument x[1] of Hliq_pt is not a number: \"\"\n", ""},
    {"LeadingBlank", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Hliq_pt", "0", " 30", "300"}, 2,
     "thermohost: argument x[0] of Hliq_pt is not a number: \" 30\"\n", ""},
    // Refused before the library is loaded: the library does not exist.
    {"BadNumberBeforeLoading", nullptr, nullptr,
     {"no-such-library", "eval", "Tsat_p", "0", "abc"}, 2,
     "thermohost: argument x[0] of Tsat_p is not a number: \"abc\"\n", ""},
    {"DerivrequestAboveTwo", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "3", "1.01325"}, 2,
     "thermohost: DERIVREQUEST of Tsat_p is 3, above 2 (0 asks for the "
     "value, 1 also for the gradient, 2 also for the Hessian)\n",
     ""},
    {"DerivrequestNotAnInteger", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "2.5", "1.01325"}, 2,
     "thermohost: DERIVREQUEST of Tsat_p is not an integer: \"2.5\"\n", ""},
    {"WrongArgumentCountIsTheLibrarys", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "1", "2"}, 1, "",
     "error 1: 1 arguments expected. Called with 2"},
    {"MissingComponentFile", nullptr, nullptr,
     {CORVANE_LIBRARY, "eval", "h_vap", "0", "300", "1", "0.5", "0.5"}, 1,
     "thermohost: Corvane has no components: no CorvaneID.txt in the working "
     "directory {cwd}\n",
     "error 1: 2 or fewer arguments expected. Called with 4"},
    {"ComponentFileForAnotherLibrary", "CorvaneID.txt", "Methane 1\n",
     {HALVISK_LIBRARY, "table"}, 0,
     "thermohost: Halvisk has no components: no HalviskID.txt in the working "
     "directory {cwd}\n",
     "functions: 6\n"},
    {"EmptyComponentFile", "HalviskID.txt", "",
     {HALVISK_LIBRARY, "table"}, 0,
     "thermohost: Halvisk has no components: HalviskID.txt in the working "
     "directory {cwd} lists none\n",
     "functions: 6\n"},
    {"ComponentsPresent", "CorvaneID.txt", "Methane 1\nEthane 2\n",
     {CORVANE_LIBRARY, "eval", "h_vap", "0", "150", "5", "0.5", "0.5"}, 0, "",
     "x[3] Ethane"},
    {"WaterHasNoComponentFile", nullptr, nullptr, {BRIMSEL_LIBRARY, "table"},
     0, "", "functions: 9\n"},
};

std::string with_working_directory(std::string text) {
  const std::string placeholder = "{cwd}";
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) {
    text.replace(at, placeholder.size(),
                 std::filesystem::current_path().string());
  }
  return text;
}

class Thermohost : public ::testing::TestWithParam<HostCase> {};

TEST_P(Thermohost, ExitStatusAndMessages) {
  const HostCase& c = GetParam();
  const test_support::ScopedWorkingDirectory directory;
  if (c.component_file != nullptr) {
    directory.write(c.component_file, c.component_text);
  }
  const host_test::ProcessOutcome outcome =
      host_test::run_process(THERMOHOST, c.arguments);
  EXPECT_EQ(outcome.exit_status, c.exit_status);
  EXPECT_EQ(outcome.err, with_working_directory(c.err));
  if (c.out_part.empty()) {
    EXPECT_EQ(outcome.out, "");
  } else {
    EXPECT_NE(outcome.out.find(c.out_part), std::string::npos)
        << "standard output:\n"
        << outcome.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Thermohost, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<HostCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
