// The command-line host as a user runs it. The command must be table or
// eval, every number must be a number as a whole that a double holds and
// DERIVREQUEST an integer of at most 2; anything else, and a missing LIBRARY,
// command, FUNCTION or DERIVREQUEST, ends the run with exit status 2 and one
// line naming the argument, before the library is loaded.
// A library named by a file in the working directory is loaded from there.
// A mixture library without components is reported once, with what the
// working directory holds under its component file's name; a wrong argument
// count stays the library's own refusal. Whatever the library reports goes
// to standard error, results to standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_directory.h"

namespace {

namespace fs = std::filesystem;

// What a case prepares in its working directory besides a component file.
enum class Setup {
  kNone,
  // LIBRARY (the first argument) is copied into the working directory and
  // passed by its file name alone.
  kLibraryInWorkingDirectory,
  // A directory takes the name of the component file.
  kComponentFileIsADirectory,
  // The component file's name leads to a file that no one may read.
  kUnreadableComponentFile,
  // The host runs in a directory that was deleted while it was the working
  // directory.
  kDeletedWorkingDirectory,
};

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
  Setup setup = Setup::kNone;
};

const std::string kUsage =
    "usage: thermohost LIBRARY table\n"
    "       thermohost LIBRARY eval FUNCTION DERIVREQUEST X...\n";

#ifndef _WIN32
// A regular file that even a process with root's privileges may not read: a
// kernel setting that can only be written.
const char kUnreadableFile[] = "/proc/sys/vm/drop_caches";
#endif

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
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "-inf"}, 1,
     "thermohost: Tsat_p: error 4: |x| > 1e12\n", ""},
    // A 0 spelt with any exponent is 0. A magnitude that rounds to a
    // subnormal is that subnormal, although strtod reports it as out of
    // range: 5e-324 reads as the smallest one, 2^-1074.
    {"ZeroWithAnExponentIsZero", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "0e-400"}, 0, "",
     "x[0] P [bar] 0\n"},
    {"SubnormalIsANumber", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "5e-324"}, 0, "",
     "x[0] P [bar] 4.94065645841247e-324\n"},
    {"BelowTheRangeOfDouble", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "1e-400"}, 2,
     "thermohost: argument x[0] of Tsat_p is beyond the range of double (it "
     "would read as 0): \"1e-400\"\n",
     ""},
    {"HexadecimalBelowTheRangeOfDouble", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Hliq_pt", "0", "30", "-0x1p-1080"}, 2,
     "thermohost: argument x[1] of Hliq_pt is beyond the range of double (it "
     "would read as -0): \"-0x1p-1080\"\n",
     ""},
    {"AboveTheRangeOfDouble", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "-1e400"}, 2,
     "thermohost: argument x[0] of Tsat_p is beyond the range of double (it "
     "would read as -inf): \"-1e400\"\n",
     ""},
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
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "1", "2"}, 1,
     "thermohost: Tsat_p: error 1: 1 arguments expected. Called with 2\n", ""},
    {"NoArgumentIsTheLibrarys", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0"}, 1,
     "thermohost: Tsat_p: error 1: 1 arguments expected. Called with 0\n", ""},
    // f3_liq of an instance of two components: the library refuses it, and
    // the host shows nothing else.
    {"FugacityOfAComponentNotInTheInstance", "CorvaneID.txt",
     "Methane 1\nEthane 2\n",
     {CORVANE_LIBRARY, "eval", "f3_liq", "2", "150", "5", "0.5", "0.5"}, 1,
     "thermohost: f3_liq: error 1: 5 or more arguments expected. Called with "
     "4\n",
     ""},
    // Each argument that the command line lacks is named before the usage.
    {"NoArgument", nullptr, nullptr, {}, 2,
     "thermohost: LIBRARY is missing\n" + kUsage, ""},
    {"NoCommand", nullptr, nullptr, {BRIMSEL_LIBRARY}, 2,
     "thermohost: the command (table or eval) is missing\n" + kUsage, ""},
    {"NoFunction", nullptr, nullptr, {BRIMSEL_LIBRARY, "eval"}, 2,
     "thermohost: FUNCTION of eval is missing\n" + kUsage, ""},
    {"NoDerivrequest", nullptr, nullptr, {BRIMSEL_LIBRARY, "eval", "Tsat_p"},
     2, "thermohost: DERIVREQUEST of Tsat_p is missing\n" + kUsage, ""},
    {"UnknownCommand", nullptr, nullptr, {BRIMSEL_LIBRARY, "frobnicate"}, 2,
     "thermohost: unknown command \"frobnicate\"\n" + kUsage, ""},
    {"ArgumentAfterTable", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "table", "extra"}, 2,
     "thermohost: table takes no argument: \"extra\"\n" + kUsage, ""},
    {"LibraryInTheWorkingDirectory", nullptr, nullptr,
     {BRIMSEL_LIBRARY, "eval", "Tsat_p", "0", "1.01325"}, 0, "",
     "value 373.1243", Setup::kLibraryInWorkingDirectory},
    {"MissingComponentFile", nullptr, nullptr,
     {CORVANE_LIBRARY, "eval", "h_vap", "0", "300", "1", "0.5", "0.5"}, 1,
     "thermohost: Corvane has no components: no CorvaneID.txt in the working "
     "directory {cwd}\n"
     "thermohost: h_vap: error 1: 2 or fewer arguments expected. Called with "
     "4\n",
     ""},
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
    {"ComponentFileIsADirectory", "HalviskID.txt", nullptr,
     {HALVISK_LIBRARY, "table"}, 0,
     "thermohost: Halvisk has no components: HalviskID.txt in the working "
     "directory {cwd} is not a regular file\n",
     "functions: 6\n", Setup::kComponentFileIsADirectory},
#ifndef _WIN32
    {"UnreadableComponentFile", "HalviskID.txt", nullptr,
     {HALVISK_LIBRARY, "table"}, 0,
     "thermohost: Halvisk has no components: HalviskID.txt in the working "
     "directory {cwd} cannot be read: Permission denied\n",
     "functions: 6\n", Setup::kUnreadableComponentFile},
    {"DeletedWorkingDirectory", nullptr, nullptr,
     {CORVANE_LIBRARY, "eval", "h_vap", "0", "300", "1", "0.5"}, 1,
     "thermohost: Corvane has no components: no CorvaneID.txt in the working "
     "directory, which has been deleted\n"
     "thermohost: h_vap: error 1: 2 or fewer arguments expected. Called with "
     "3\n",
     "", Setup::kDeletedWorkingDirectory},
#endif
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

// Runs the host in `directory` as `c` prepares it.
host_test::ProcessOutcome run_case(
    const HostCase& c, const test_support::ScopedWorkingDirectory& directory) {
  std::vector<std::string> arguments = c.arguments;
  switch (c.setup) {
    case Setup::kNone:
      break;
    case Setup::kLibraryInWorkingDirectory: {
      const fs::path library = arguments.at(0);
      fs::copy_file(library, directory.path() / library.filename());
      arguments[0] = library.filename().string();
      break;
    }
    case Setup::kComponentFileIsADirectory:
      fs::create_directory(directory.path() / c.component_file);
      break;
    case Setup::kUnreadableComponentFile:
#ifndef _WIN32
      fs::create_symlink(kUnreadableFile, directory.path() / c.component_file);
#endif
      break;
    case Setup::kDeletedWorkingDirectory: {
      const fs::path deleted = directory.path() / "deleted";
      fs::create_directory(deleted);
      fs::current_path(deleted);
      fs::remove(deleted);
      const host_test::ProcessOutcome outcome =
          host_test::run_process(THERMOHOST, arguments);
      fs::current_path(directory.path());
      return outcome;
    }
  }
  return host_test::run_process(THERMOHOST, arguments);
}

class Thermohost : public ::testing::TestWithParam<HostCase> {};

TEST_P(Thermohost, ExitStatusAndMessages) {
  const HostCase& c = GetParam();
#ifndef _WIN32
  if (c.setup == Setup::kUnreadableComponentFile &&
      (!fs::is_regular_file(kUnreadableFile) || std::ifstream(kUnreadableFile))) {
    GTEST_SKIP() << kUnreadableFile << " is not an unreadable regular file here";
  }
#endif
  const test_support::ScopedWorkingDirectory directory;
  if (c.component_file != nullptr && c.component_text != nullptr) {
    directory.write(c.component_file, c.component_text);
  }
  const std::string expected_err = with_working_directory(c.err);
  const host_test::ProcessOutcome outcome = run_case(c, directory);
  EXPECT_EQ(outcome.exit_status, c.exit_status);
  EXPECT_EQ(outcome.err, expected_err);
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
