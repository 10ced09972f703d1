/*
 * Prints the failed expression, unit and line to stderr, flushes it, then aborts the process.
 */
#include "frame/contract.h"

#include <cstdio>
#include <cstdlib>

namespace frame {

void contract_failed(const char* expression, const char* unit, int line) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression,
               unit, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace frame
