#include "corvane/root_derivatives.h"

#include <cmath>

#include "corvane/second_derivative_table.h"

namespace corvane {
namespace {

// Z_v from the coefficient slopes at the root.
double root_slope(const PengRobinson& pr, double Fz, double c2_v, double c1_v,
                  double c0_v) {
  const double Z = pr.Z;
  return -(c0_v + c1_v * Z + c2_v * (Z * Z)) / Fz;
}

}  // namespace

void form_root_slopes(const PengRobinson& pr, const Attraction& at,
                      RootSlopes& d) {
  const double T = pr.T;
  const double P = pr.P;
  const double RT2 = (kR * T) * (kR * T);
  const double R2T3 = (kR * kR) * (T * T * T);
  const int nvars = pr.n + 2;

  d.A[kT] = at.am_T * P / RT2 - 2 * pr.am * P / R2T3;
  d.B[kT] = -pr.bm * P / (kR * (T * T));
  d.A[kP] = pr.am / RT2;
  d.B[kP] = pr.bm / (kR * T);
  for (int i = 0; i < pr.n; ++i) {
    d.A[2 + i] = at.S[i] * P / RT2;
    d.B[2 + i] = pr.b[i] * P / (kR * T);
  }

  const double A = pr.A;
  const double B = pr.B;
  const double Z = pr.Z;
  const double Fz = 3 * (Z * Z) + 2 * pr.c2 * Z + pr.c1;
  for (int v = 0; v < nvars; ++v) {
    const double A_v = d.A[v];
    const double B_v = d.B[v];
    d.c1[v] = A_v - 6 * B * B_v - 2 * B_v;
    d.c0[v] = -A_v * B - A * B_v + 2 * B * B_v + 3 * (B * B) * B_v;
    d.Z[v] = root_slope(pr, Fz, B_v, d.c1[v], d.c0[v]);
  }
  d.Y = (Z - B) * (Z * (Z + 2 * B) - B * B) / Fz;
  d.liquid_like = 2 * std::fabs(d.Y) < std::fabs(Z);
}

double z_minus_1(const PengRobinson& pr, const RootSlopes& d) {
  const double Z = pr.Z;
  return !d.liquid_like && std::fabs(Z - 1) < 0.5
             ? -((pr.B * Z + pr.c1) * Z + pr.c0) / (Z * Z)
             : Z - 1;
}

void form_root_curvatures(const PengRobinson& pr, const Attraction& at,
                          const RootSlopes& d, RootCurvatures& dd) {
  const double T = pr.T;
  const double P = pr.P;
  const double am = pr.am;
  const double bm = pr.bm;
  const double RT2 = (kR * T) * (kR * T);
  const double R2 = kR * kR;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;
  const int nvars = pr.n + 2;

  // A and B: A_PP, B_PP and B_ij vanish.
  fill_second_derivatives(
      nvars, [&](int v, int w) -> double& { return dd.A[v][w]; },
      [&](int v, int w) -> double {
        if (v == kT && w == kT) {
          return at.am_TT * P / RT2 - 4 * at.am_T * P / (R2 * T3) +
                 6 * am * P / (R2 * T4);
        }
        if (v == kT && w == kP) return at.am_T / RT2 - 2 * am / (R2 * T3);
        if (v == kT) {
          const int i = w - 2;
          return at.am_Ti[i] * P / RT2 - 2 * at.S[i] * P / (R2 * T3);
        }
        if (v == kP && w == kP) return 0.0;
        if (v == kP) return at.S[w - 2] / RT2;
        return am_ij(pr, v - 2, w - 2) * P / RT2;
      });
  fill_second_derivatives(
      nvars, [&](int v, int w) -> double& { return dd.B[v][w]; },
      [&](int v, int w) -> double {
        if (v == kT && w == kT) return 2 * bm * P / (kR * T3);
        if (v == kT && w == kP) return -bm / (kR * T2);
        if (v == kT) return -pr.b[w - 2] * P / (kR * T2);
        if (v == kP && w == kP) return 0.0;
        if (v == kP) return pr.b[w - 2] / (kR * T);
        return 0.0;
      });

  const double A = pr.A;
  const double B = pr.B;
  const double Z = pr.Z;
  const double c2 = pr.c2;
  const double Fz = 3 * (Z * Z) + 2 * c2 * Z + pr.c1;
  // Second derivatives of the coefficients c1 and c0, formed per entry (those
  // of c2 = B - 1 are B_vw).
  const auto c1_vw = [&](int v, int w) {
    const double B_vw = dd.B[v][w];
    return dd.A[v][w] - 6 * d.B[v] * d.B[w] - 6 * B * B_vw - 2 * B_vw;
  };
  const auto c0_vw = [&](int v, int w) {
    const double A_v = d.A[v], A_w = d.A[w], B_v = d.B[v], B_w = d.B[w];
    const double A_vw = dd.A[v][w], B_vw = dd.B[v][w];
    return -A_vw * B - A_v * B_w - A_w * B_v - A * B_vw + 2 * B_v * B_w +
           2 * B * B_vw + 6 * B * B_v * B_w + 3 * (B * B) * B_vw;
  };
  // Y = (Z - B) G / Fz with G = Z^2 + 2 B Z - B^2:
  // G_v = 2 (Z + B) Z_v + 2 (Z - B) B_v, Fz_v = (6 Z + 2 c2) Z_v + 2 c2_v Z + c1_v.
  const double ZB = Z - B;
  const double G = Z * (Z + 2 * B) - B * B;
  const double F2 = 6 * Z + 2 * c2;
  for (int v = 0; v < nvars; ++v) {
    const double Z_v = d.Z[v];
    const double B_v = d.B[v];
    const double G_v = 2 * (Z + B) * Z_v + 2 * ZB * B_v;
    const double Fz_v = F2 * Z_v + 2 * B_v * Z + d.c1[v];
    dd.Y[v] = ((Z_v - B_v) * G + ZB * G_v - d.Y * Fz_v) / Fz;
  }
  dd.Yq = (Z * (3 * Z + 2 * B) - 3 * (B * B) - d.Y * (3 * Z + B - 1)) / Fz;

  fill_second_derivatives(
      nvars, [&](int v, int w) -> double& { return dd.Z[v][w]; },
      [&](int v, int w) -> double {
        const double Z_v = d.Z[v], Z_w = d.Z[w];
        const double c2_v = d.B[v], c2_w = d.B[w], c2_vw = dd.B[v][w];
        return -(c1_vw(v, w) * Z + c0_vw(v, w) + d.c1[v] * Z_w +
                 c2_vw * (Z * Z) + 2 * c2_v * Z * Z_w +
                 (6 * Z * Z_w + 2 * c2_w * Z + 2 * c2 * Z_w + d.c1[w]) * Z_v) /
               Fz;
      });
  // For a liquid-like root the terms above are of order 1 / P and cancel to
  // Z_PP, which is of order Z / P^2 times the compressibility. From
  // Y_P = -P Z_PP = 2 Y (1 - Yq) / P it has a form without cancellation.
  if (d.liquid_like) dd.Z[kP][kP] = -2 * d.Y * (1 - dd.Yq) / (P * P);
}

}  // namespace corvane
