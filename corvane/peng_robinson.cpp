#include "corvane/peng_robinson.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr int kMaxHalleySteps = 100;
constexpr double kHalleyTolerance = 1e-5;
constexpr int kMaxPolishSteps = 4;
constexpr double kTwoPiOverThree = 2.0943951023931953;

// A first root of the monic cubic Z^3 + c2 Z^2 + c1 Z + c0: in closed form
// where it is at hand, otherwise by Halley's method started on the side of
// the inflection point where a root must lie. The comparisons with zero are
// exact; NaN compares unequal and falls through to the iteration, which
// then cannot converge.
bool first_root(double c2, double c1, double c0, double& Z1) {
  if (c0 == 0) {
    Z1 = 0;
    return true;
  }
  const double Zinf = -c2 / 3;
  const double Finf = Zinf * Zinf * Zinf + c2 * Zinf * Zinf + c1 * Zinf + c0;
  if (Finf == 0) {
    Z1 = Zinf;
    return true;
  }
  const double D = c2 * c2 - 3 * c1;
  if (D == 0) {
    // The cubic is (Z - Zinf)^3 + Finf.
    Z1 = Zinf - std::cbrt(Finf);
    return true;
  }
  Z1 = Zinf;
  if (D > 0) {
    Z1 = Finf >= 0 ? Zinf - 2 * std::sqrt(D) / 3 : Zinf + 2 * std::sqrt(D) / 3;
  }
  for (int step = 0; step < kMaxHalleySteps; ++step) {
    const double F = Z1 * Z1 * Z1 + c2 * Z1 * Z1 + c1 * Z1 + c0;
    const double F1 = 3 * Z1 * Z1 + 2 * c2 * Z1 + c1;
    const double F2 = 6 * Z1 + 2 * c2;
    const double Znew = Z1 - 2 * F * F1 / (2 * F1 * F1 - F * F2);
    const double err = std::fabs((Znew - Z1) / Z1);
    Z1 = Znew;
    if (err < kHalleyTolerance) return true;
  }
  return false;
}

// The root of the phase among Z1 and the two other roots of the cubic, the
// roots of the quadratic Z^2 + p Z + q that remains when Z - Z1 is divided
// out. The candidates are not filtered: a root below B or below zero may win,
// and where the quadratic has no real roots both phases take Z1.
//
// Where Z1 is the root of larger magnitude (the vapour root at low pressure),
// the deflation's q = (Z1 + c2) Z1 + c1 subtracts nearly equal numbers: q is
// the product of the two small roots, of order P^2, while it inherits the
// absolute error of Z1, about one ulp of Z1 (1e-16 for Z1 near 1), which
// exceeds q itself below about 1e-5 bar. The count of real roots would then
// be rounding noise. There the quadratic comes from the products
// of the cubic's roots instead, without cancellation: its roots multiply to
// -c0 / Z1 and add up to (c1 + c0 / Z1) / Z1. Its root of larger magnitude
// comes from the formula whose terms have one sign, the smaller one as the
// product divided by it. Where Z1 is the smaller root, this rebuild would
// cancel instead, and the deflation is exact enough.
double choose_root(double c2, double c1, double c0, double Z1, Phase phase) {
  double p = Z1 + c2;
  double r1, r2;
  if (Z1 != 0 && std::fabs(Z1) >= std::fabs(p)) {
    const double q = -c0 / Z1;
    p = (q - c1) / Z1;
    const double disc = p * p - 4 * q;
    if (!(disc >= 0)) return Z1;
    r1 = (-p - std::copysign(std::sqrt(disc), p)) / 2;
    r2 = r1 != 0 ? q / r1 : 0;
  } else {
    const double q = p * Z1 + c1;
    const double disc = p * p - 4 * q;
    if (!(disc >= 0)) return Z1;
    r1 = (std::sqrt(disc) - p) / 2;
    r2 = (-p - std::sqrt(disc)) / 2;
  }
  return phase == Phase::liquid ? std::min(Z1, std::min(r1, r2))
                                : std::max(Z1, std::max(r1, r2));
}

// The root of the phase near a multiple root, from the cubic in its depressed
// form around the inflection point Zinf: with Z = Zinf + t it reads
// t^3 + p t + q = 0, p = c1 - c2^2 / 3, q = F(Zinf). Where the three roots
// nearly meet (the model's critical point of a pure compound), Halley's
// iteration converges only linearly and its relative step can fall below the
// tolerance while the root is still some 1e-2 away; the deflation then hands
// over a poor candidate, and Newton's method started there, with a slope of
// the cubic that is nearly 0, jumps about the roots. In the depressed form
// the rounding of c2, c1 and c0 enters p and q once, which is all that
// determines the roots there (to about the cube root of that rounding, as it
// does for the exact function when T and P move by one ulp). The roots come
// in closed form, by Cardano's formula where one is real and by the
// trigonometric form where three are, and the one of the phase is polished
// by Newton's method on the depressed cubic.
double clustered_root(double c2, double c1, double c0, Phase phase) {
  const double Zinf = -c2 / 3;
  const double q = Zinf * Zinf * Zinf + c2 * Zinf * Zinf + c1 * Zinf + c0;
  const double p = c1 - c2 * c2 / 3;
  const double half_q = q / 2;
  const double third_p = p / 3;
  const double disc = half_q * half_q + third_p * third_p * third_p;
  double t;
  if (disc >= 0) {
    // u^3 = -q/2 - sign(q) sqrt(disc), of the sign that does not cancel.
    const double u = -std::copysign(std::cbrt(std::fabs(half_q) + std::sqrt(disc)), q);
    t = u != 0 ? u - third_p / u : 0.0;
  } else {
    const double r = 2 * std::sqrt(-third_p);
    const double cos_3theta = std::fmax(-1.0, std::fmin(1.0, 3 * q / (p * r)));
    const double theta = std::acos(cos_3theta) / 3;
    // The largest root is r cos(theta), the smallest r cos(theta + 2 pi / 3).
    t = phase == Phase::vapour ? r * std::cos(theta)
                               : r * std::cos(theta + kTwoPiOverThree);
  }
  // As in the polish of a simple root, a correction is taken only while it
  // is below the Halley tolerance relative to Z and smaller than the one
  // before: next to a double root the slope 3 t^2 + p is nearly 0, and an
  // unbounded step would leave the closed-form root for a point that is no
  // root at all.
  double bound = kHalleyTolerance * std::fabs(Zinf + t);
  for (int step = 0; step < kMaxPolishSteps; ++step) {
    const double correction = ((t * t + p) * t + q) / (3 * (t * t) + p);
    if (!(std::fabs(correction) < bound)) break;
    t -= correction;
    bound = std::fabs(correction);
  }
  return Zinf + t;
}

// Newton's method on the undeflated cubic, started at a root that is already
// close: Halley's tolerance and the deflation leave the root a few digits
// short, and its relative error grows further in every pressure derivative
// (by about 1 / (P times the compressibility) for a liquid). A correction is
// taken while it is below the Halley tolerance relative to Z and smaller than
// the one before, so the polish converges to the nearby root and stops at
// rounding level; NaN and infinity end it at once and leave Z as it was. A
// finite first correction beyond the tolerance means that Z is not close to
// a simple root: the roots nearly meet, and the root of the phase comes from
// the depressed cubic instead.
double polish_root(double c2, double c1, double c0, double Z, Phase phase) {
  double bound = kHalleyTolerance * std::fabs(Z);
  for (int step = 0; step < kMaxPolishSteps; ++step) {
    const double F = ((Z + c2) * Z + c1) * Z + c0;
    const double Fz = (3 * Z + 2 * c2) * Z + c1;
    const double correction = F / Fz;
    if (!(std::fabs(correction) < bound)) {
      if (step == 0 && std::isfinite(correction)) {
        return clustered_root(c2, c1, c0, phase);
      }
      break;
    }
    Z -= correction;
    bound = std::fabs(correction);
  }
  return Z;
}

}  // namespace

bool solve_peng_robinson(const CorvaneData& block,
                         const frame::MixtureState& state, Phase phase,
                         PengRobinson& pr) {
  const int n = state.n;
  const double T = state.T;
  const double P = state.P;
  pr.n = n;
  pr.T = T;
  pr.P = P;
  pr.z = state.z;
  pr.block = &block;
  for (int i = 0; i < n; ++i) {
    const double Tc = block.Tcritical[i];
    const double Pc = block.Pcritical[i];
    const double omega = block.Acentric[i];
    pr.b[i] = 0.0778 * kR * Tc / Pc;
    pr.a[i] = 0.45724 * ((kR * Tc) * (kR * Tc)) / Pc;
    pr.kappa[i] = 0.37464 + 1.54226 * omega - 0.26992 * (omega * omega);
    pr.m[i] = 1 + pr.kappa[i] * (1 - std::sqrt(T / Tc));
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      pr.sqrt_a[i][j] = std::sqrt(pr.a[i] * pr.a[j]);
      pr.aa[i][j] = (1 - block.aij[i][j]) * pr.m[i] * pr.m[j] * pr.sqrt_a[i][j];
    }
  }
  const double* z = state.z;
  pr.bm = 0;
  pr.am = 0;
  for (int i = 0; i < n; ++i) {
    pr.bm += z[i] * pr.b[i];
    for (int j = 0; j < n; ++j) pr.am += z[i] * z[j] * pr.aa[i][j];
  }
  const double RT = kR * T;
  pr.A = pr.am * P / (RT * RT);
  pr.B = pr.bm * P / RT;
  const double A = pr.A;
  const double B = pr.B;
  pr.c2 = -(1 - B);
  pr.c1 = A - 3 * (B * B) - 2 * B;
  pr.c0 = -A * B + B * B + B * B * B;

  double Z1;
  if (!first_root(pr.c2, pr.c1, pr.c0, Z1)) return false;
  pr.Z = polish_root(pr.c2, pr.c1, pr.c0,
                     choose_root(pr.c2, pr.c1, pr.c0, Z1, phase), phase);
  return true;
}

}  // namespace corvane
