// The three property libraries as the host sees them, for tests that run the
// same checks on each. The including target defines CORVANE_LIBRARY,
// HALVISK_LIBRARY and BRIMSEL_LIBRARY as the paths of the built libraries.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/plugin.h"

namespace test_support {

struct LibraryUnderTest {
  const char* name;
  const char* path;
  const char* component_file;  // "" for a library that reads none

  bool is_mixture() const { return component_file[0] != '\0'; }
};

inline const LibraryUnderTest kLibraries[] = {
    {"Corvane", CORVANE_LIBRARY, "CorvaneID.txt"},
    {"Halvisk", HALVISK_LIBRARY, "HalviskID.txt"},
    {"Brimsel", BRIMSEL_LIBRARY, ""},
};

inline std::ostream& operator<<(std::ostream& out,
                                const LibraryUnderTest& library) {
  return out << library.name;
}

// The names of the library's function table, numbers 1 onwards, as
// querylibrary answers them.
inline std::vector<std::string> function_names(const host::Plugin& plugin) {
  std::vector<std::string> names;
  for (int type = 1;; ++type) {
    const host::QueryAnswer answer = plugin.query(type, 1);
    if (answer.result != 1) return names;
    names.emplace_back(answer.strvalue);
  }
}

}  // namespace test_support
