// s_liq and s_vap: molar entropy in J/(mol K), the entropy of the ideal-gas
// mixture at T and P plus the Peng-Robinson departure
// Sdep = Lz am_T / (2 sqrt 2 bm) + R ln(Z - B).
// A mole fraction of exactly 0 drops its slot's whole ideal-gas term, whose
// mixing part z ln z vanishes in the limit. The mixing part of a tiny mole
// fraction's gradient entry and diagonal Hessian entry is formed as written
// wherever dsid = -1000 R / z and d2sid = 1000 R / z^2 stay in the range of
// doubles, and from its simplified form (-R and -R / z) where they leave it
// long before the entry does.
//
// The pressure slope of a liquid-like root is the difference of the ideal
// gas's -R sum(z) / P and the departure's R (Z_P - B_P) / (Z - B), two terms
// of order 1 / P that nearly cancel. Together they are
// -R ((sum(z) - 1) + X) / P with X = Y / (Z - B) = (Z^2 + 2 B Z - B^2) / Fz,
// and the pressure row of the Hessian is formed from X, its slopes and Yq
// (root_derivatives.h) without the cancelling terms.
#include <cmath>

#include "corvane/caloric_derivatives.h"
#include "corvane/corvane_property.h"
#include "corvane/heat_capacity.h"
#include "corvane/second_derivative_table.h"

namespace corvane {
namespace {

void entropy(const PengRobinson& pr, int order, frame::Result& result) {
  const CorvaneData& block = *pr.block;
  const double T = pr.T;
  const double P = pr.P;
  const double Z = pr.Z;
  const double B = pr.B;
  const double* z = pr.z;
  const int n = pr.n;
  const int nargs = n + 2;

  CaloricDerivatives c;
  const Attraction& at = c.at;
  const Departure& dep = c.dep;
  const RootSlopes& d = c.d;
  const RootCurvatures& dd = c.dd;
  form_caloric_value_terms(pr, c);
  const double Sdep =
      dep.Lz * (at.am_T / (kTwoSqrt2 * pr.bm)) + std::log(Z - B) * kR;
  const double pressure_term =
      (kR * std::log(P / compounds::kReferencePressure)) * 1000;
  compounds::TemperatureFunction s[kSlots];
  double sid[kSlots];
  double Sid = 0;
  for (int i = 0; i < n; ++i) {
    // The T-z entry of the Hessian keeps the ideal-gas slope of a slot whose
    // mole fraction is 0, so it needs s_ig of every slot.
    if (z[i] != 0 || order >= 2) {
      s[i] = compounds::s_ig(heat_capacity(block, i), block.IGSo[i], T, order);
    }
    sid[i] = 0;
    if (z[i] != 0) {
      sid[i] = s[i].value - pressure_term - (kR * std::log(z[i])) * 1000;
    }
    Sid = (sid[i] * z[i]) * 0.001 + Sid;
  }
  result.value = Sid + Sdep;
  if (order < 1) return;

  form_caloric_slopes(pr, c);
  double dsid[kSlots];
  for (int i = 0; i < n; ++i) dsid[i] = z[i] != 0 ? -1000 * kR / z[i] : 0.0;
  const double kb = dep.kb;
  const double Lz = dep.Lz;
  const double am_T = at.am_T;
  const double ZB = Z - B;
  double amT_v[kVariables];  // derivatives of am_T
  amT_v[kT] = at.am_TT;
  amT_v[kP] = 0;
  for (int i = 0; i < n; ++i) amT_v[2 + i] = at.am_Ti[i];
  double ZB_v[kVariables];  // derivatives of Z - B
  for (int v = 0; v < nargs; ++v) ZB_v[v] = d.Z[v] - d.B[v];

  double sum_T = 0;
  double sum_P = 0;
  // sum(z) - 1, with the rounding error of each addition kept (Knuth's
  // two-sum): mole fractions that add up to 1 only to rounding leave a
  // remainder of order 1e-17, which enters divided by P and P^2.
  double excess = -1;
  double excess_error = 0;
  for (int i = 0; i < n; ++i) {
    if (z[i] != 0) sum_T += (s[i].dT * z[i]) * 0.001;
    sum_P += ((-1000 * kR / P) * z[i]) * 0.001;
    const double t = excess + z[i];
    const double z_part = t - excess;
    excess_error += (excess - (t - z_part)) + (z[i] - z_part);
    excess = t;
  }
  const double sum_z_minus_1 = excess + excess_error;
  const bool liquid_like = d.liquid_like;
  const double X = d.Y / ZB;
  for (int v = 0; v < nargs; ++v) {
    // The departure's slope: its part from R ln(Z - B), and the rest.
    const double lnZB_v = kR * ZB_v[v] / ZB;
    const double Lz_terms_v = amT_v[v] * kb * Lz + am_T * dep.kb_v[v] * Lz +
                              am_T * kb * dep.Lz_v[v];
    if (v == kT) {
      result.gradient[v] = sum_T + (lnZB_v + Lz_terms_v);
    } else if (v == kP) {
      result.gradient[v] = liquid_like ? -kR * (sum_z_minus_1 + X) / P + Lz_terms_v
                                       : sum_P + (lnZB_v + Lz_terms_v);
    } else {
      const int i = v - 2;
      // (dsid z) 0.001 is -R; where dsid overflows (z below about 4.6e-305)
      // that simplified form is taken instead.
      const double mixing_v = std::isfinite(dsid[i]) ? (dsid[i] * z[i]) * 0.001 : -kR;
      result.gradient[v] = (mixing_v + sid[i] * 0.001) + (lnZB_v + Lz_terms_v);
    }
  }
  if (order < 2) return;

  form_caloric_curvatures(pr, c);
  double d2sid[kSlots];
  for (int i = 0; i < n; ++i) d2sid[i] = z[i] != 0 ? 1000 * kR / (z[i] * z[i]) : 0.0;
  double sum_TT = 0;
  double sum_PP = 0;
  for (int i = 0; i < n; ++i) {
    sum_TT += (s[i].dTT * z[i]) * 0.001;
    sum_PP += ((1000 * kR / (P * P)) * z[i]) * 0.001;
  }
  // Second derivatives of am_T, for v <= w when v is T or P; those
  // involving P vanish.
  const auto amT_vw = [&](int v, int w) -> double {
    if (v == kT && w == kT) return at.am_TTT;
    if (v == kP || w == kP) return 0.0;
    if (v == kT) return at.am_TTi[w - 2];
    return am_Tij(at, v - 2, w - 2);
  };
  const double ZB2 = ZB * ZB;
  // The departure's second derivatives: the part from R ln(Z - B), and the
  // rest.
  const auto lnZB_vw = [&](int v, int w) {
    return kR * (dd.Z[v][w] - dd.B[v][w]) / ZB - kR * ZB_v[v] * ZB_v[w] / ZB2;
  };
  const auto Lz_terms_vw = [&](int v, int w) {
    return amT_vw(v, w) * kb * Lz + amT_v[v] * dep.kb_v[w] * Lz +
           amT_v[v] * kb * dep.Lz_v[w] + amT_v[w] * dep.kb_v[v] * Lz +
           amT_v[w] * kb * dep.Lz_v[v] +
           am_T * kb_second_derivative(pr, v, w) * Lz +
           am_T * dep.kb_v[v] * dep.Lz_v[w] + am_T * dep.kb_v[w] * dep.Lz_v[v] +
           am_T * kb * dep.Lz_vw[v][w];
  };
  // The ideal gas's and R ln(Z - B)'s part of the pressure row, at (P, o).
  const auto pressure_row = [&](int o) {
    if (liquid_like) {
      // -R ((sum(z) - 1) + X) / P differentiated; sum(z)'s slope is 1 for
      // every mole fraction, and (X / P)_P = X (X - 2 Yq) / P^2.
      if (o == kP) return kR * (sum_z_minus_1 - X * (X - 2 * dd.Yq)) / (P * P);
      const double X_o = (dd.Y[o] - X * ZB_v[o]) / ZB;
      return -kR * ((o == kT ? 0.0 : 1.0) + X_o) / P;
    }
    if (o == kP) return sum_PP + lnZB_vw(kP, kP);
    if (o == kT) return lnZB_vw(kT, kP);
    return 0.001 * (-1000 * kR / P) + lnZB_vw(kP, o);
  };
  fill_second_derivatives(
      nargs, [&](int v, int w) -> double& { return result.hessian[v * nargs + w]; },
      [&](int v, int w) -> double {
        if (v == kP || w == kP) return pressure_row(v == kP ? w : v) + Lz_terms_vw(v, w);
        if (v == kT && w == kT) return sum_TT + (lnZB_vw(v, w) + Lz_terms_vw(v, w));
        if (v == kT) return 0.001 * s[w - 2].dT + (lnZB_vw(v, w) + Lz_terms_vw(v, w));
        const double Sdep_vw = lnZB_vw(v, w) + Lz_terms_vw(v, w);
        if (v != w) return Sdep_vw;
        const int i = v - 2;
        // (d2sid z + 2 dsid) 0.001 is -R / z; where d2sid overflows (z below
        // about 6.8e-153) that simplified form is taken instead, which
        // overflows only where the entry does.
        const double mixing_vv = std::isfinite(d2sid[i])
                                     ? (d2sid[i] * z[i]) * 0.001 + 0.001 * (2 * dsid[i])
                                     : -kR / z[i];
        return Sdep_vw + mixing_vv;
      });
}

}  // namespace
}  // namespace corvane

PLUGIN_EXPORT int s_liq(PROPERTY_PARAMETERS) {
  return corvane::corvane_property("s_liq", PROPERTY_CALL, frame::kNoSlot,
                                   corvane::Phase::liquid, corvane::entropy);
}

PLUGIN_EXPORT int s_vap(PROPERTY_PARAMETERS) {
  return corvane::corvane_property("s_vap", PROPERTY_CALL, frame::kNoSlot,
                                   corvane::Phase::vapour, corvane::entropy);
}
