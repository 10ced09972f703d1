// thermohost: loads a property library as the modelling system would and
//   thermohost LIBRARY table                 prints the library's function table
//   thermohost LIBRARY eval FUNCTION D X...  evaluates FUNCTION at the
//                                            arguments X with derivrequest D
//                                            and prints the labelled results
// Component files are read from the working directory, and so is LIBRARY
// when it names a file there (see shared_library.h).
//
// The command line is checked before the library is loaded: the command must
// be table (with nothing after it) or eval; every X must be a number as a
// whole (nan, inf and exponents included) that a double holds, and D an
// integer of at most 2 (a negative D asks for the value alone, as 0 does);
// otherwise one line names the argument and the run ends with exit status 2.
// A missing LIBRARY, command, FUNCTION or DERIVREQUEST and a wrong command
// are named the same way, followed by the usage. A wrong number of arguments
// X is left to the library to report.
//
// Results go to standard output; everything else goes to standard error:
// the library's error reports (exit status 1), and, when a mixture library's
// instance has no components, a line that says which component file is
// missing, unreadable or empty, and where.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "host/component_notice.h"
#include "host/function_report.h"
#include "host/plugin.h"
#include "host/strict_number.h"

namespace {

constexpr int kHostVersion = 1;
constexpr int kBadCommandLine = 2;

int usage() {
  std::fprintf(stderr,
               "usage: thermohost LIBRARY table\n"
               "       thermohost LIBRARY eval FUNCTION DERIVREQUEST X...\n");
  return kBadCommandLine;
}

// Names what the command line lacks, then shows the usage.
int missing(const std::string& what) {
  std::fprintf(stderr, "thermohost: %s is missing\n", what.c_str());
  return usage();
}

// One property call as the command line gives it.
struct Call {
  std::string function;
  int derivrequest;
  std::vector<double> x;
};

// FUNCTION, DERIVREQUEST and X... of `eval` (argv[3] onwards), or nothing
// after one line on standard error naming the first argument that is not
// acceptable.
std::optional<Call> read_call(int argc, char** argv) {
  Call call{argv[3], 0, {}};
  const char* function = call.function.c_str();
  const std::optional<long long> derivrequest = host::parse_integer(argv[4]);
  if (!derivrequest) {
    std::fprintf(stderr,
                 "thermohost: DERIVREQUEST of %s is not an integer: \"%s\"\n",
                 function, argv[4]);
    return std::nullopt;
  }
  if (*derivrequest > 2) {
    std::fprintf(stderr,
                 "thermohost: DERIVREQUEST of %s is %s, above 2 (0 asks for "
                 "the value, 1 also for the gradient, 2 also for the "
                 "Hessian)\n",
                 function, argv[4]);
    return std::nullopt;
  }
  // Every negative value asks for the value alone; the nearest int keeps it.
  call.derivrequest =
      static_cast<int>(std::max<long long>(*derivrequest, INT_MIN));
  for (int k = 5; k < argc; ++k) {
    const host::ReadNumber number = host::read_number(argv[k]);
    switch (number.reading) {
      case host::NumberReading::kNumber:
        call.x.push_back(number.value);
        break;
      case host::NumberReading::kNotANumber:
        std::fprintf(stderr,
                     "thermohost: argument x[%d] of %s is not a number: "
                     "\"%s\"\n",
                     k - 5, function, argv[k]);
        return std::nullopt;
      case host::NumberReading::kBeyondRange:
        std::fprintf(stderr,
                     "thermohost: argument x[%d] of %s is beyond the range of "
                     "double (it would read as %g): \"%s\"\n",
                     k - 5, function, number.value, argv[k]);
        return std::nullopt;
    }
  }
  return call;
}

const char* text_or_null(const char* text) { return text ? text : "(none)"; }

int print_table(const host::Plugin& plugin) {
  namespace kind = host::query_kind;
  const host::QueryAnswer vendor = plugin.query(0, kind::kVendor);
  const host::QueryAnswer library = plugin.query(0, kind::kLibrary);
  std::printf("%s\nvendor: %s\nfunctions: %d\n\n", text_or_null(library.strvalue),
              text_or_null(vendor.strvalue), library.intvalue);
  for (int type = 1; type <= library.intvalue; ++type) {
    const host::QueryAnswer name = plugin.query(type, kind::kName);
    const host::QueryAnswer description = plugin.query(type, kind::kDescription);
    const host::QueryAnswer arguments = plugin.query(type, kind::kArgumentCount);
    std::printf("%3d %-8s %s\n", type, text_or_null(name.strvalue),
                text_or_null(description.strvalue));
    for (int i = 0; i < arguments.intvalue; ++i) {
      const host::QueryAnswer label = plugin.query(type, kind::kFirstLabel + i);
      std::printf("      x[%d] %s\n", i,
                  label.result ? text_or_null(label.strvalue) : "(no label)");
    }
  }
  return 0;
}

// Prints the labelled results of the call, or, when the library refused it,
// only its error reports on standard error, each on one line with the
// function's name.
int evaluate(const host::Plugin& plugin, const Call& call) {
  const host::Instance instance(plugin);
  const host::Evaluation result =
      instance.evaluate(call.function, call.derivrequest, call.x);
  if (!result.errors.empty()) {
    for (const host::ErrorReport& error : result.errors) {
      std::fprintf(stderr, "thermohost: %s: error %d: %s\n",
                   call.function.c_str(), error.code, error.text.c_str());
    }
    return 1;
  }
  const host::FunctionDescription description = host::describe_function(
      plugin, call.function, static_cast<int>(call.x.size()));
  std::fputs(host::format_evaluation(description, call.x, result).c_str(),
             stdout);
  return 0;
}

// Says once, before the library is used, that its instance has no
// components.
void tell_missing_components(const host::Plugin& plugin) {
  const std::string notice = host::no_components_notice(plugin);
  if (!notice.empty()) std::fprintf(stderr, "thermohost: %s\n", notice.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return missing("LIBRARY");
  if (argc < 3) return missing("the command (table or eval)");
  const std::string command = argv[2];
  std::optional<Call> call;
  if (command == "eval") {
    if (argc < 4) return missing("FUNCTION of eval");
    if (argc < 5) return missing("DERIVREQUEST of " + std::string(argv[3]));
    call = read_call(argc, argv);
    if (!call) return kBadCommandLine;
  } else if (command == "table") {
    if (argc > 3) {
      std::fprintf(stderr, "thermohost: table takes no argument: \"%s\"\n",
                   argv[3]);
      return usage();
    }
  } else {
    std::fprintf(stderr, "thermohost: unknown command \"%s\"\n", argv[2]);
    return usage();
  }
  try {
    const host::Plugin plugin(argv[1]);
    char message[256] = {0};
    if (plugin.libinit(kHostVersion, message) != 0) {
      std::fprintf(stderr, "%.*s\n", static_cast<unsigned char>(message[0]),
                   message + 1);
      return 1;
    }
    tell_missing_components(plugin);
    return call ? evaluate(plugin, *call) : print_table(plugin);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "thermohost: %s\n", error.what());
    return 1;
  }
}
