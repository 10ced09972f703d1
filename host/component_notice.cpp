#include "host/component_notice.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

// "the working directory" with its path. getcwd fails with ENOENT when the
// directory has been removed while the process was in it.
std::string working_directory() {
  std::error_code error;
  const std::filesystem::path directory =
      std::filesystem::current_path(error);
  if (!error) return "the working directory " + directory.string();
  if (error == std::errc::no_such_file_or_directory) {
    return "the working directory, which has been deleted";
  }
  return "the working directory (its path is unknown: " + error.message() +
         ")";
}

// What the working directory holds under the name `file`, as the library
// finds it, with `where` naming the directory.
std::string component_file_state(const std::string& file,
                                 const std::string& where) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return "no " + file + " in " + where;
  }
  const std::string named = file + " in " + where;
  if (status.type() == std::filesystem::file_type::none) {
    return named + " cannot be read: " + error.message();
  }
  if (!std::filesystem::is_regular_file(status)) {
    return named + " is not a regular file";
  }
  errno = 0;
  std::FILE* const readable = std::fopen(file.c_str(), "r");
  if (readable == nullptr) {
    return named + " cannot be read: " + std::strerror(errno);
  }
  std::fclose(readable);
  return named + " lists none";
}

}  // namespace

std::string no_components_notice(const Plugin& plugin) {
  constexpr int kFirst = 1;
  const bool labels_mole_fractions =
      plugin.query(kFirst, query_kind::kFirstLabel + 2).result == 1;
  const int components =
      plugin.query(kFirst, query_kind::kArgumentCount).intvalue - 2;
  if (!labels_mole_fractions || components > 0) return "";

  const std::string where = working_directory();
  const MixtureLibrary* library = known_mixture_library(plugin);
  if (library == nullptr) {
    return "the library has no components: its component file is missing "
           "from " + where + ", cannot be read or lists none";
  }
  return std::string(library->package) + " has no components: " +
         component_file_state(library->component_file, where);
}

}  // namespace host
