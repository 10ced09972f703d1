// thermohost: loads a property library as the modelling system would and
//   thermohost LIBRARY table                 prints the library's function table
//   thermohost LIBRARY eval FUNCTION D X...  evaluates FUNCTION at the
//                                            arguments X with derivrequest D
//                                            and prints the labelled results
// Component files are read from the working directory.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "host/function_report.h"
#include "host/plugin.h"

namespace {

constexpr int kHostVersion = 1;

int usage() {
  std::fprintf(stderr,
               "usage: thermohost LIBRARY table\n"
               "       thermohost LIBRARY eval FUNCTION DERIVREQUEST X...\n");
  return 2;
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

int evaluate(const host::Plugin& plugin, int argc, char** argv) {
  if (argc < 5) return usage();
  const std::string function = argv[3];
  const int derivrequest = std::atoi(argv[4]);
  std::vector<double> x;
  for (int k = 5; k < argc; ++k) x.push_back(std::strtod(argv[k], nullptr));

  const host::Instance instance(plugin);
  const host::Evaluation result = instance.evaluate(function, derivrequest, x);
  const host::FunctionDescription description = host::describe_function(
      plugin, function, static_cast<int>(x.size()));
  std::fputs(host::format_evaluation(description, x, result).c_str(), stdout);
  return result.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  try {
    const host::Plugin plugin(argv[1]);
    char message[256] = {0};
    if (plugin.libinit(kHostVersion, message) != 0) {
      std::fprintf(stderr, "%.*s\n", static_cast<unsigned char>(message[0]),
                   message + 1);
      return 1;
    }
    const std::string command = argv[2];
    if (command == "table") return print_table(plugin);
    if (command == "eval") return evaluate(plugin, argc, argv);
    return usage();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "thermohost: %s\n", error.what());
    return 1;
  }
}
