// A real number held as m 2^e, a double m and an int e: products and sums of
// factors that each lie in the range of doubles, formed without leaving that
// range before the result does. Converting back to a double rounds once,
// gives a subnormal, 0 or the infinity of the sign where the result lies
// beyond the range, and costs no digit anywhere else.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {

struct ScaledNumber {
  double m;  // 0, or 0.5 <= |m| < 1; inf or NaN where a factor was
  int e;
};

inline ScaledNumber scaled(double x) {
  if (!std::isfinite(x)) return {x, 0};
  int e = 0;
  const double m = std::frexp(x, &e);
  return {m, e};
}

inline ScaledNumber operator*(ScaledNumber a, ScaledNumber b) {
  ScaledNumber p = scaled(a.m * b.m);
  p.e += a.e + b.e;
  return p;
}

inline ScaledNumber operator+(ScaledNumber a, ScaledNumber b) {
  if (a.m == 0 || b.m == 0) {
    // The sum of zeros keeps IEEE's sign: -0 only for -0 + -0.
    if (a.m == 0 && b.m == 0) return {a.m + b.m, 0};
    return a.m == 0 ? b : a;
  }
  if (a.e < b.e) std::swap(a, b);
  // Below 2^-1100 of a, b cannot move the sum; ldexp would give 0 anyway.
  ScaledNumber s = scaled(a.m + std::ldexp(b.m, std::max(b.e - a.e, -1100)));
  s.e += a.e;
  return s;
}

inline double to_double(ScaledNumber a) { return std::ldexp(a.m, a.e); }

// e^x (NaN for NaN). x is split as k ln 2 + r with |r| <= ln 2 / 2, ln 2 in
// two parts whose first has trailing zero bits, so that k ln 2 takes no
// rounding and r only that of the subtraction (Cody and Waite). x is first
// held within 8000 ln 2: at 2^8000 or 2^-8000 a product with up to three
// doubles is beyond the range of doubles all the same.
inline ScaledNumber exp_scaled(double x) {
  if (std::isnan(x)) return {x, 0};
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  constexpr double kLimit = 8000;
  const double held = std::clamp(x, -kLimit * kLn2High, kLimit * kLn2High);
  const double k = std::nearbyint(held * 1.4426950408889634);
  const double r = (held - k * kLn2High) - k * kLn2Low;
  ScaledNumber s = scaled(std::exp(r));
  s.e += static_cast<int>(k);
  return s;
}

}  // namespace corvane
