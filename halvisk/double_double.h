// Double-double arithmetic: a number held as the unevaluated sum hi + lo of
// two doubles, |lo| at most half an ulp of hi, about 32 significant digits.
// Sums and products are Knuth's and Dekker's error-free transformations,
// which need no fused multiply-add; only what COSTALD's distance from its
// pseudo-critical temperature needs is here.
#pragma once

#include <cmath>

namespace halvisk {

struct DoubleDouble {
  double hi = 0, lo = 0;
};

namespace double_double {

// a + b exactly, as hi + lo.
inline DoubleDouble two_sum(double a, double b) {
  const double s = a + b;
  const double b_virtual = s - a;
  const double a_virtual = s - b_virtual;
  return {s, (a - a_virtual) + (b - b_virtual)};
}

// hi + lo renormalised, for |hi| >= |lo|.
inline DoubleDouble quick_two_sum(double hi, double lo) {
  const double s = hi + lo;
  return {s, lo - (s - hi)};
}

// a split into two halves of 26 bits each (Veltkamp).
inline void split(double a, double& high, double& low) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  high = t - (t - a);
  low = a - high;
}

// a b exactly, as hi + lo (Dekker), for products far from overflow.
inline DoubleDouble two_product(double a, double b) {
  const double p = a * b;
  double ah, al, bh, bl;
  split(a, ah, al);
  split(b, bh, bl);
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace double_double

inline DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b) {
  const DoubleDouble s = double_double::two_sum(a.hi, b.hi);
  const DoubleDouble t = double_double::two_sum(a.lo, b.lo);
  DoubleDouble r = double_double::quick_two_sum(s.hi, s.lo + t.hi);
  return double_double::quick_two_sum(r.hi, r.lo + t.lo);
}

inline DoubleDouble operator-(const DoubleDouble& a) { return {-a.hi, -a.lo}; }

inline DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b) {
  return a + -b;
}

inline DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b) {
  const DoubleDouble p = double_double::two_product(a.hi, b.hi);
  return double_double::quick_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble operator*(double a, const DoubleDouble& b) {
  return DoubleDouble{a, 0} * b;
}

// √a for a >= 0: one Newton step from the double square root.
inline DoubleDouble sqrt(const DoubleDouble& a) {
  if (a.hi <= 0) return {std::sqrt(a.hi), 0};
  const double s = std::sqrt(a.hi);
  const DoubleDouble residual = a - double_double::two_product(s, s);
  return double_double::quick_two_sum(s, residual.hi / (2 * s));
}

// The real cube root of a: one Newton step from the double cube root.
inline DoubleDouble cbrt(double a) {
  const double c = std::cbrt(a);
  if (c == 0) return {c, 0};
  const DoubleDouble c2 = double_double::two_product(c, c);
  const DoubleDouble residual = DoubleDouble{a, 0} - c2 * DoubleDouble{c, 0};
  return double_double::quick_two_sum(c, residual.hi / (3 * c2.hi));
}

}  // namespace halvisk
