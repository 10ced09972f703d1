// One entry of a property call's result checked against an independent
// reference: the value, gradient entry k or Hessian entry (r, c), at every
// derivative request that writes it.
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "host/plugin.h"

namespace test_support {

// How `got` misses the independent reference `exact` of the entry `label`,
// or "" where it does not: an exact entry beyond the range of doubles (±∞)
// or exactly 0 must come out equal to it; one below the normal range within
// a few subnormal steps, the digits that spacing leaves, or within
// `tolerance` of itself; any other within `tolerance` of itself.
inline std::string entry_fault(const std::string& label, double got, double exact,
                               double tolerance) {
  std::ostringstream out;
  out.precision(17);
  if (exact == 0 || std::isinf(exact)) {
    if (got == exact) return "";
    out << ' ' << label << ": " << got << " against " << exact;
    return out.str();
  }
  const double difference = std::fabs(got - exact);
  if (std::fabs(exact) < DBL_MIN &&
      difference <= 4 * std::numeric_limits<double>::denorm_min()) {
    return "";
  }
  const double error = difference / std::fabs(exact);
  if (error <= tolerance) return "";
  out << ' ' << label << ": " << got << " against " << exact << " (relative error "
      << error << ")";
  return out.str();
}

struct ReferenceEntry {
  // "v", "gK" or "hRC" with one-digit argument positions K, R, C.
  const char* entry;
  // The exact entry; ±∞ where it is beyond the range of doubles.
  double reference;

  // The lowest derivative request that writes the entry.
  int derivrequest() const {
    return entry[0] == 'v' ? 0 : entry[0] == 'g' ? 1 : 2;
  }

  double in(const host::Evaluation& e) const {
    const int nargs = static_cast<int>(e.gradient.size());
    switch (entry[0]) {
      case 'v':
        return e.value;
      case 'g':
        return e.gradient[entry[1] - '0'];
      default:
        return e.hessian[(entry[1] - '0') * nargs + (entry[2] - '0')];
    }
  }

  // Status 0, no report, and the entry right by entry_fault.
  void check(const host::Evaluation& e, double tolerance) const {
    SCOPED_TRACE(std::string("entry ") + entry);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.errors.empty());
    const std::string fault = entry_fault(entry, in(e), reference, tolerance);
    EXPECT_TRUE(fault.empty()) << fault;
  }
};

}  // namespace test_support
