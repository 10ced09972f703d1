// The root of each phase along low-pressure isotherms, 1e-9 to 1e-2 bar,
// checked against the cubic itself rather than against stored values. The
// two small roots of the cubic scale with P, and so does their product; below
// about 1e-5 bar that product is smaller than the rounding of terms of order
// 1, so nothing formed from such terms can tell how many roots are real.
//
// The test forms the cubic from the compound data in long double, decides the
// number of real roots from the signs of the cubic at its two turning points
// (the count that Sturm's sequence gives for a cubic) and brackets each root
// between a turning point and a bound of all roots, where bisection finds it.
// The compressibility factor of a phase comes back from its density,
// Z = 1e5 P / (R rho T). With three real roots the liquid must sit at the
// smallest and the vapour at the largest, each within 1e-12 (relative); with
// one real root both phases must sit at it and agree. Points where two roots
// lie within about 1e-6 of each other, where the count itself is
// ill-conditioned, are skipped and counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "compounds/compound_database.h"
#include "corvane_mixture.h"

namespace corvane_test {
namespace {

using Real = long double;

constexpr Real kR = 8.314472L;
constexpr double kRootTolerance = 1e-12;
// Relative distance to a double root below which a point is skipped.
constexpr Real kNearDoubleRoot = 1e-6L;

// Z^3 + c2 Z^2 + c1 Z + c0 of the Peng-Robinson model at (T, P, z), with
// every interaction parameter 0.
struct Cubic {
  Real c2, c1, c0;
  Real operator()(Real Z) const { return ((Z + c2) * Z + c1) * Z + c0; }
  Real curvature(Real Z) const { return 6 * Z + 2 * c2; }
};

Cubic peng_robinson_cubic(const std::vector<int>& ids, double T, double P,
                          const std::vector<double>& z) {
  const std::size_t n = ids.size();
  std::vector<Real> a(n), b(n), m(n);
  for (std::size_t i = 0; i < n; ++i) {
    const compounds::CompoundRecord* c = compounds::find_compound(ids[i]);
    const Real Tc = c->Tcritical;
    const Real Pc = static_cast<Real>(c->Pcritical) * 1e-5L;  // bar
    const Real omega = c->Acentric;
    b[i] = 0.0778L * kR * Tc / Pc;
    a[i] = 0.45724L * (kR * Tc) * (kR * Tc) / Pc;
    const Real kappa = 0.37464L + 1.54226L * omega - 0.26992L * omega * omega;
    m[i] = 1 + kappa * (1 - std::sqrt(T / Tc));
  }
  Real am = 0, bm = 0;
  for (std::size_t i = 0; i < n; ++i) {
    bm += z[i] * b[i];
    for (std::size_t j = 0; j < n; ++j) am += z[i] * z[j] * m[i] * m[j] * std::sqrt(a[i] * a[j]);
  }
  const Real RT = kR * T;
  const Real A = am * P / (RT * RT);
  const Real B = bm * P / RT;
  return {B - 1, A - 3 * B * B - 2 * B, -A * B + B * B + B * B * B};
}

// The root of `F` in [lo, hi], where F(lo) < 0 < F(hi), to the last bit.
Real bisect(const Cubic& F, Real lo, Real hi) {
  for (;;) {
    const Real mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) return mid;
    (F(mid) < 0 ? lo : hi) = mid;
  }
}

struct RealRoots {
  int count;        // 1 or 3
  Real smallest;    // the only one when count is 1
  Real largest;
  bool near_double; // two roots within kNearDoubleRoot of each other
};

RealRoots real_roots(const Cubic& F) {
  // Every root lies within this bound (Cauchy's).
  const Real M = 1 + std::max({std::fabs(F.c2), std::fabs(F.c1), std::fabs(F.c0)});
  // Turning points: roots of 3 Z^2 + 2 c2 Z + c1, the larger in magnitude
  // from the formula whose terms have one sign, the other from the product.
  const Real D = F.c2 * F.c2 - 3 * F.c1;
  if (!(D > 0)) {
    const Real Z = bisect(F, -M, M);
    return {1, Z, Z, false};
  }
  const Real t = -F.c2 - std::copysign(std::sqrt(D), F.c2);
  const Real Za = t / 3;
  const Real Zb = F.c1 / t;
  const Real Z_top = std::min(Za, Zb);     // F has its local maximum here
  const Real Z_bottom = std::max(Za, Zb);  // and its local minimum here
  const Real F_top = F(Z_top);
  const Real F_bottom = F(Z_bottom);
  // Near a turning point Zc the cubic is F(Zc) + F''(Zc) (Z - Zc)^2 / 2: two
  // roots, real or a complex pair, about sqrt(2 |F(Zc) / F''(Zc)|) from Zc.
  const auto half_gap = [&](Real Zc, Real Fc) {
    return std::sqrt(2 * std::fabs(Fc / F.curvature(Zc))) / std::fabs(Zc);
  };
  const bool near_double = half_gap(Z_top, F_top) < kNearDoubleRoot ||
                           half_gap(Z_bottom, F_bottom) < kNearDoubleRoot;
  if (F_top > 0 && F_bottom < 0) {
    return {3, bisect(F, -M, Z_top), bisect(F, Z_bottom, M), near_double};
  }
  const Real Z = F_top < 0 ? bisect(F, Z_bottom, M) : bisect(F, -M, Z_top);
  return {1, Z, Z, near_double};
}

Real relative_distance(Real Z, Real root) { return std::fabs(Z - root) / std::fabs(root); }

struct Isotherm {
  std::string name;
  std::vector<int> ids;
  std::vector<double> z;
  double T;
};

void PrintTo(const Isotherm& iso, std::ostream* os) { *os << iso.name; }

class CorvaneLowPressureRoots : public ::testing::TestWithParam<Isotherm> {};

TEST_P(CorvaneLowPressureRoots, EachPhaseTakesItsRootOfTheCubic) {
  const Isotherm& iso = GetParam();
  const CorvaneMixture mixture(iso.ids);
  constexpr int kPerDecade = 20;
  constexpr int kDecades = 7;  // 1e-9 to 1e-2 bar
  int points = 0, skipped = 0, three_roots = 0, faults = 0;
  std::ostringstream examples;
  examples.precision(10);
  for (int k = 0; k <= kPerDecade * kDecades; ++k) {
    const double P = 1e-9 * std::pow(10.0, static_cast<double>(k) / kPerDecade);
    ++points;
    const RealRoots roots = real_roots(peng_robinson_cubic(iso.ids, iso.T, P, iso.z));
    if (roots.near_double) {
      ++skipped;
      continue;
    }
    std::vector<double> x = {iso.T, P};
    x.insert(x.end(), iso.z.begin(), iso.z.end());
    const host::Evaluation liquid = mixture.evaluate("rho_liq", 0, x);
    const host::Evaluation vapour = mixture.evaluate("rho_vap", 0, x);
    const Real u = 1e5L * P / (kR * iso.T);
    const Real Z_liq = u / liquid.value;
    const Real Z_vap = u / vapour.value;
    const Real liquid_error = relative_distance(Z_liq, roots.smallest);
    const Real vapour_error = relative_distance(Z_vap, roots.largest);
    const Real phase_gap =
        roots.count == 1 ? relative_distance(Z_liq, Z_vap) : Real(0);
    three_roots += roots.count == 3;
    const bool right = liquid.status == 0 && vapour.status == 0 &&
                       liquid_error <= kRootTolerance && vapour_error <= kRootTolerance &&
                       phase_gap <= kRootTolerance;
    if (!right && ++faults <= 5) {
      examples << "\n  P = " << P << " bar, " << roots.count
               << " real root(s): liquid Z " << static_cast<double>(Z_liq) << " against "
               << static_cast<double>(roots.smallest) << ", vapour Z "
               << static_cast<double>(Z_vap) << " against "
               << static_cast<double>(roots.largest) << ", status " << liquid.status << '/'
               << vapour.status;
    }
  }
  RecordProperty("skipped", skipped);
  // Most of the isotherm must have been checked.
  EXPECT_LE(skipped, points / 10) << skipped << " of " << points << " points skipped";
  EXPECT_EQ(faults, 0) << faults << " of " << points - skipped << " points (" << three_roots
                       << " with three real roots, " << skipped
                       << " skipped) off their root; the first:" << examples.str();
}

INSTANTIATE_TEST_SUITE_P(
    Isotherms, CorvaneLowPressureRoots,
    ::testing::Values(Isotherm{"water_300K", {kWater}, {1}, 300},
                      Isotherm{"water_625K", {kWater}, {1}, 625},
                      Isotherm{"water_ethanol_350K", {kWater, kEthanol}, {0.2, 0.8}, 350},
                      Isotherm{"water_ethanol_485_6K", {kWater, kEthanol}, {0.2, 0.8}, 485.6}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace corvane_test
