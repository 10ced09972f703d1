// The reference tables of Corvane's tests, written by the high-precision
// tools under tools/: one line per state and function with the compound IDs,
// the interaction parameters ("-" for none), T, P and the mole fractions, the
// function, its value, its gradient and its row-major Hessian.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corvane_test {

struct Reference {
  std::string state;
  std::vector<int> ids;
  std::vector<double> aij;
  std::vector<double> x;  // T, P, mole fractions
  std::string function;
  double value;
  std::vector<double> gradient;
  std::vector<double> hessian;  // row-major
};

inline void PrintTo(const Reference& r, std::ostream* os) {
  *os << r.state << ' ' << r.function;
}

// The rows of the table at `path`; lines starting with '#' are comments.
// Numbers are read as strtod reads them, so an exact entry beyond the range
// of doubles reads as infinity, or as 0 or a subnormal below it.
std::vector<Reference> read_reference_table(const std::string& path);

}  // namespace corvane_test
