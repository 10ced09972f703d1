#include "host/component_notice.h"

namespace host {
namespace {

// The mixture libraries and their component files.
struct MixtureLibrary {
  const char* package;  // the first word of the library's description
  const char* component_file;
};

constexpr MixtureLibrary kMixtureLibraries[] = {
    {"Corvane", "CorvaneID.txt"},
    {"Halvisk", "HalviskID.txt"},
};

// The entry of the library above, or null when it is none of them.
const MixtureLibrary* known_mixture_library(const Plugin& plugin) {
  const QueryAnswer library = plugin.query(0, query_kind::kLibrary);
  if (library.result != 1 || library.strvalue == nullptr) return nullptr;
  const std::string description = library.strvalue;
  for (const MixtureLibrary& mixture : kMixtureLibraries) {
    if (description.rfind(std::string(mixture.package) + ' ', 0) == 0) {
      return &mixture;
    }
  }
  return nullptr;
}

}  // namespace

std::string no_components_notice(const Plugin& plugin,
                                 const std::filesystem::path& directory) {
  constexpr int kFirst = 1;
  const bool labels_mole_fractions =
      plugin.query(kFirst, query_kind::kFirstLabel + 2).result == 1;
  const int components =
      plugin.query(kFirst, query_kind::kArgumentCount).intvalue - 2;
  if (!labels_mole_fractions || components > 0) return "";

  const std::string where = "the working directory " + directory.string();
  const MixtureLibrary* library = known_mixture_library(plugin);
  if (library == nullptr) {
    return "the library has no components: its component file is missing "
           "from " + where + " or lists none";
  }
  const std::string file = library->component_file;
  std::error_code unknown;
  const bool present =
      std::filesystem::is_regular_file(directory / file, unknown);
  return std::string(library->package) + " has no components: " +
         (present ? file + " in " + where + " lists none"
                  : "no " + file + " in " + where);
}

}  // namespace host
