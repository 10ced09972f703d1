// One entry of a property call's result checked against an independent
// reference: the value, gradient entry k or Hessian entry (r, c), at every
// derivative request that writes it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/plugin.h"

namespace test_support {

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

  // Status 0, no report, and the entry either the reference's infinity or
  // finite and within `tolerance` of the reference, relative to the
  // reference itself.
  void check(const host::Evaluation& e, double tolerance) const {
    SCOPED_TRACE(std::string("entry ") + entry);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.errors.empty());
    const double got = in(e);
    if (std::isinf(reference)) {
      EXPECT_EQ(got, reference);
      return;
    }
    ASSERT_TRUE(std::isfinite(got)) << got << ", reference " << reference;
    const double error = std::fabs(got - reference) / std::fabs(reference);
    EXPECT_LE(error, tolerance)
        << got << " against " << reference << ": relative error " << error;
  }
};

}  // namespace test_support
