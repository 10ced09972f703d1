// Reads the tab-separated data files of the tests: the fields of each line.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::vector<std::string>> read_tab_separated(
    const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(file, line)) {
    std::vector<std::string> fields;
    std::size_t start = 0, tab;
    while ((tab = line.find('\t', start)) != std::string::npos) {
      fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    fields.push_back(line.substr(start));
    lines.push_back(fields);
  }
  return lines;
}

}  // namespace test_support
