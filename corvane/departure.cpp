#include "corvane/departure.h"

#include <cmath>

#include "corvane/second_derivative_table.h"

namespace corvane {

void form_departure_roots(const PengRobinson& pr, Departure& dep) {
  dep.Zp = pr.Z + kOnePlusSqrt2 * pr.B;
  dep.Zm = pr.Z + kOneMinusSqrt2 * pr.B;
}

void form_departure_values(const PengRobinson& pr, Departure& dep) {
  // Zp / Zm - 1 = kZpMinusZm B / Zm. Below 1 it comes without the quotient's
  // rounding, which is large beside a small Lz; from 1 up (a liquid-like or
  // dense root) the quotient is at least 2, so that its rounding adds at
  // most 1 / ln 2 times its own relative size to Lz (about as much as
  // log1p's own rounding), and ln(Zp / Zm) costs less than log1p there.
  const double excess = kZpMinusZm * pr.B / dep.Zm;
  dep.Lz = excess < 1 ? std::log1p(excess) : std::log(dep.Zp / dep.Zm);
  dep.kb = 1 / (kTwoSqrt2 * pr.bm);
}

void form_departure_slopes(const PengRobinson& pr, const RootSlopes& d,
                           Departure& dep) {
  const int nvars = pr.n + 2;
  for (int v = 0; v < nvars; ++v) {
    dep.Zp_v[v] = d.Z[v] + kOnePlusSqrt2 * d.B[v];
    dep.Zm_v[v] = d.Z[v] + kOneMinusSqrt2 * d.B[v];
    // Zp and Zm are nearly proportional to P for a liquid, so the two
    // quotients of Lz_P nearly cancel. Their difference is
    // kZpMinusZm (B_P Z - B Z_P) / (Zp Zm), and with
    // B = P B_P that is kZpMinusZm B_P (Z - P Z_P) / (Zp Zm), formed from Y.
    dep.Lz_v[v] =
        v == kP ? kZpMinusZm * d.B[kP] * d.Y / (dep.Zp * dep.Zm)
                : dep.Zp_v[v] / dep.Zp - dep.Zm_v[v] / dep.Zm;
  }
}

void form_kb_slopes(const PengRobinson& pr, Departure& dep) {
  // kb depends on the mole fractions only.
  dep.kb_v[kT] = 0;
  dep.kb_v[kP] = 0;
  const double bm2 = pr.bm * pr.bm;
  for (int i = 0; i < pr.n; ++i) dep.kb_v[2 + i] = -pr.b[i] / (kTwoSqrt2 * bm2);
}

void form_departure_curvatures(const PengRobinson& pr, const RootSlopes& d,
                               const RootCurvatures& dd, Departure& dep) {
  const int nvars = pr.n + 2;
  const double Zp2 = dep.Zp * dep.Zp;
  const double Zm2 = dep.Zm * dep.Zm;
  const double ZpZm = dep.Zp * dep.Zm;
  fill_second_derivatives(
      nvars, [&](int v, int w) -> double& { return dep.Lz_vw[v][w]; },
      [&](int v, int w) -> double {
        if (v == kP || w == kP) {
          // The derivative of Lz_P = kZpMinusZm B_P Y / (Zp Zm) along the other
          // argument o: as four quotients of the general form, its terms
          // would be of order 1 / P^2 for a liquid and cancel.
          const int o = v == kP ? w : v;
          const double B_P = d.B[kP];
          if (o == kP && d.liquid_like) {
            // Lz_PP: the bracket below with Y_P = 2 Y / P - 2 Y Yq / P and
            // Zp_P / Zp + Zm_P / Zm = 2 / P - Y (Zp + Zm) / (P Zp Zm), whose
            // terms 2 Y / P cancel.
            return kZpMinusZm * B_P * d.Y / (pr.P * ZpZm) *
                   (d.Y * (dep.Zp + dep.Zm) / ZpZm - 2 * dd.Yq);
          }
          return kZpMinusZm *
                 (dd.B[v][w] * d.Y + B_P * dd.Y[o] -
                  B_P * d.Y * (dep.Zp_v[o] / dep.Zp + dep.Zm_v[o] / dep.Zm)) /
                 ZpZm;
        }
        const double Zp_vw = dd.Z[v][w] + kOnePlusSqrt2 * dd.B[v][w];
        const double Zm_vw = dd.Z[v][w] + kOneMinusSqrt2 * dd.B[v][w];
        return Zp_vw / dep.Zp - dep.Zp_v[v] * dep.Zp_v[w] / Zp2 -
               Zm_vw / dep.Zm + dep.Zm_v[v] * dep.Zm_v[w] / Zm2;
      });
}

}  // namespace corvane
