/*
 * Reads a tab-separated reference table into Reference rows. Blank lines and lines starting with
 * '#' are skipped, and comma-separated fields become vectors of numbers read by strtod.
 */
#include "reference_table.h"

#include <cstdlib>
#include <sstream>

#include "tab_separated.h"

namespace corvane_test {
namespace {

// Text that strtod cannot read at all gives 0.
double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

template <class T>
std::vector<T> numbers(const std::string& field) {
  std::vector<T> out;
  // A lone "-" stands for an empty list.
  if (field == "-") return out;
  std::istringstream in(field);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(static_cast<T>(number(item)));
  return out;
}

}  // namespace

std::vector<Reference> read_reference_table(const std::string& path) {
  std::vector<Reference> rows;
  for (const std::vector<std::string>& f : test_support::read_tab_separated(path)) {
    if (f.empty() || f[0].empty() || f[0][0] == '#') continue;
    // at() throws std::out_of_range for a row with fewer than eight fields.
    rows.push_back({f.at(0), numbers<int>(f.at(1)), numbers<double>(f.at(2)),
                    numbers<double>(f.at(3)), f.at(4), number(f.at(5)),
                    numbers<double>(f.at(6)), numbers<double>(f.at(7))});
  }
  return rows;
}

}  // namespace corvane_test
