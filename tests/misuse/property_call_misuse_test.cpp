// Property calls that the contract does not foresee: more mole fractions than
// the instance has, a fugacity slot beyond the call's mole fractions, an
// instance that lists an unknown compound, and argument counts from INT_MIN
// to INT_MAX. Each must end in one error report with code 1 and the outputs
// left as passed. The buffers hold only the entries that the host really
// passes, so that AddressSanitizer sees any read or write beyond them.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "library_table.h"
#include "temp_directory.h"

namespace {

using test_support::LibraryUnderTest;

constexpr double kUntouched = -12345.0;
constexpr int kCallbackResult = 7;

struct Outcome {
  int status;
  std::vector<host::ErrorReport> errors;
  bool outputs_untouched;
};

// Calls `name` with derivrequest 2, `nargs` as given and the arguments `x`;
// gradient and Hessian have room for x.size() arguments only.
Outcome call(const host::Plugin& plugin, const void* data,
             const std::string& name, int nargs, const std::vector<double>& x) {
  const PropertyFunction function = plugin.function(name);
  if (function == nullptr) throw std::runtime_error("no export " + name);
  const std::size_t room = x.size();
  const std::unique_ptr<double[]> arguments(new double[room]);
  const std::unique_ptr<double[]> gradient(new double[room]);
  const std::unique_ptr<double[]> hessian(new double[room * room]);
  for (std::size_t k = 0; k < room; ++k) arguments[k] = x[k];
  for (std::size_t k = 0; k < room; ++k) gradient[k] = kUntouched;
  for (std::size_t k = 0; k < room * room; ++k) hessian[k] = kUntouched;
  double value = kUntouched;
  host::ErrorRecorder recorder;
  recorder.callback_result = kCallbackResult;
  Outcome outcome{function(data, 2, nargs, arguments.get(), &value,
                           gradient.get(), hessian.get(), &host::Plugin::record_error,
                           &recorder),
                  recorder.reports, value == kUntouched};
  for (std::size_t k = 0; k < room; ++k) {
    outcome.outputs_untouched = outcome.outputs_untouched && gradient[k] == kUntouched;
  }
  for (std::size_t k = 0; k < room * room; ++k) {
    outcome.outputs_untouched = outcome.outputs_untouched && hessian[k] == kUntouched;
  }
  return outcome;
}

::testing::AssertionResult refused_with(const Outcome& outcome,
                                        const std::string& text) {
  if (outcome.errors.size() != 1) {
    return ::testing::AssertionFailure()
           << outcome.errors.size() << " error reports, status " << outcome.status;
  }
  const host::ErrorReport& report = outcome.errors[0];
  if (report.code != 1 || report.text != text ||
      report.length_byte != static_cast<int>(text.size()) ||
      outcome.status != kCallbackResult || !outcome.outputs_untouched) {
    return ::testing::AssertionFailure()
           << "code " << report.code << ", text \"" << report.text
           << "\", length byte " << report.length_byte << ", status "
           << outcome.status << ", outputs untouched " << outcome.outputs_untouched;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult succeeded(const Outcome& outcome) {
  if (outcome.status == 0 && outcome.errors.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "status " << outcome.status << ", first error \""
         << (outcome.errors.empty() ? "" : outcome.errors[0].text) << "\"";
}

// One instance of a library whose component file (if it reads one) holds
// `components`, in a temporary working directory.
class Fixture {
 public:
  Fixture(const LibraryUnderTest& library, const std::string& components)
      : plugin_(library.path), names_(test_support::function_names(plugin_)) {
    if (library.is_mixture()) directory_.write(library.component_file, components);
    plugin_.xcreate(&data_);
  }
  ~Fixture() { plugin_.xfree(&data_); }

  Outcome call(const std::string& name, int nargs,
               const std::vector<double>& x) const {
    return ::call(plugin_, data_, name, nargs, x);
  }
  const host::Plugin& plugin() const { return plugin_; }
  const std::vector<std::string>& names() const { return names_; }

 private:
  test_support::ScopedWorkingDirectory directory_;
  host::Plugin plugin_;
  std::vector<std::string> names_;
  void* data_ = nullptr;
};

std::string eighteen_compounds() {
  std::string text;
  for (int id : {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21}) {
    text += "C " + std::to_string(id) + "\n";
  }
  return text;
}

class MixtureMisuse : public ::testing::TestWithParam<LibraryUnderTest> {};

TEST_P(MixtureMisuse, MoreMoleFractionsThanComponentsAreRefused) {
  struct Case {
    std::string components;
    int nargs;
    std::vector<double> x;
    const char* text;
  };
  const Case cases[] = {
      {"Methane 1\nEthane 2\n", 5, {300, 1, 0.3, 0.3, 0.4},
       "4 or fewer arguments expected. Called with 5"},
      {"Methane 1\nEthane 2\n", INT_MAX, {300, 1, 0.5, 0.5},
       "4 or fewer arguments expected. Called with 2147483647"},
      {eighteen_compounds(), 21, std::vector<double>(21, 0.05),
       "20 or fewer arguments expected. Called with 21"},
      {"", 3, {300, 1, 1}, "2 or fewer arguments expected. Called with 3"},
  };
  for (const Case& c : cases) {
    const Fixture fixture(GetParam(), c.components);
    for (const std::string& name : fixture.names()) {
      EXPECT_TRUE(refused_with(fixture.call(name, c.nargs, c.x), c.text))
          << name << " with nargs " << c.nargs;
    }
  }
}

TEST_P(MixtureMisuse, FugacityOfASlotBeyondTheMoleFractionsIsRefused) {
  // Three components, called with the mole fractions of the first two only:
  // f1 and f2 are answered, f3 to f18 have no mole fraction of their own.
  const Fixture fixture(GetParam(), "Methane 1\nEthane 2\nPropane 3\n");
  const std::vector<double> x = {250, 10, 0.4, 0.6};
  for (int component = 1; component <= 18; ++component) {
    for (const char* phase : {"_liq", "_vap"}) {
      const std::string name = "f" + std::to_string(component) + phase;
      const Outcome outcome = fixture.call(name, 4, x);
      if (component <= 2) {
        EXPECT_TRUE(succeeded(outcome)) << name;
      } else {
        EXPECT_TRUE(refused_with(outcome, std::to_string(component + 2) +
                                              " or more arguments expected. "
                                              "Called with 4"))
            << name;
      }
    }
  }
}

TEST_P(MixtureMisuse, AnInstanceListingAnUnknownCompoundRefusesEveryCall) {
  struct Case {
    const char* components;
    const char* text;
    int unknown_label;  // querylibrary kind of the unknown slot's label
  };
  const Case cases[] = {
      {"Methane 1\nAbsent 6\n", "Compound ID 6 is not in the database", 1004},
      {"Absent -5\nMethane 1\n", "Compound ID -5 is not in the database", 1003},
      {"Huge 99999999999\nMethane 1\n",
       "Compound ID 2147483647 is not in the database", 1003},
      {"Beyond 28367\nMethane 1\n", "Compound ID 28367 is not in the database",
       1003},
  };
  for (const Case& c : cases) {
    const Fixture fixture(GetParam(), c.components);
    for (const std::string& name : fixture.names()) {
      EXPECT_TRUE(refused_with(fixture.call(name, 4, {300, 1, 0.5, 0.5}), c.text))
          << c.components << name;
    }
    // querylibrary labels the unknown slot with no text and still answers.
    const host::QueryAnswer label = fixture.plugin().query(1, c.unknown_label);
    EXPECT_EQ(label.result, 1);
    EXPECT_EQ(label.strvalue, nullptr);
  }
}

TEST_P(MixtureMisuse, AnUnknownIdAfterTheEndOfTheListIsNoComponent) {
  const Fixture fixture(GetParam(), "Methane 1\nEnd 0\nAbsent 6\n");
  EXPECT_TRUE(succeeded(fixture.call("rho_vap", 3, {300, 1, 1})));
}

INSTANTIATE_TEST_SUITE_P(Libraries, MixtureMisuse,
                         ::testing::Values(test_support::kLibraries[0],
                                           test_support::kLibraries[1]),
                         [](const auto& info) { return std::string(info.param.name); });

class ArgumentCountMisuse : public ::testing::TestWithParam<LibraryUnderTest> {};

// The count text that a function of `library` gives for a wrong `nargs`, or
// "" when the count is not wrong by itself (a mixture count of 3 or more).
std::string count_text(const LibraryUnderTest& library, const std::string& name,
                       int nargs) {
  const std::string called = " arguments expected. Called with " + std::to_string(nargs);
  if (library.is_mixture()) return nargs >= 3 ? "" : "3 or more" + called;
  const int arity = name == "Tsat_p" ? 1 : 2;
  return nargs == arity ? "" : std::to_string(arity) + called;
}

// Every function, with counts far outside what it takes and buffers for two
// arguments: one count error naming the count, nothing read or written
// beyond the buffers.
TEST_P(ArgumentCountMisuse, EveryFunctionRefusesCountsFromIntMinToIntMax) {
  const Fixture fixture(GetParam(), "Methane 1\nEthane 2\n");
  for (const std::string& name : fixture.names()) {
    for (int nargs : {INT_MIN, -1, 0, 1, 2, 3, INT_MAX}) {
      const std::string text = count_text(GetParam(), name, nargs);
      if (text.empty()) continue;
      EXPECT_TRUE(refused_with(fixture.call(name, nargs, {1.0, 300.0}), text))
          << name << " with nargs " << nargs;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, ArgumentCountMisuse,
                         ::testing::ValuesIn(test_support::kLibraries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
