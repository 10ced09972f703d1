// ln(p / reference) of a pressure p and a reference pressure that is a
// positive normal double.
#pragma once

#include <cfloat>
#include <cmath>

namespace frame {

// The logarithm of the quotient. Where the quotient falls below the smallest
// normal double it keeps the fewer digits the smaller it is, and it rounds to
// 0 for the smallest positive p; there ln p − ln reference is taken instead,
// which holds its accuracy down to the smallest positive p. At p = 0 both
// give −∞, for a negative or NaN p NaN.
inline double log_ratio(double p, double reference) {
  const double ratio = p / reference;
  if (ratio >= DBL_MIN) return std::log(ratio);
  return std::log(p) - std::log(reference);
}

}  // namespace frame
