// s_liq and s_vap: molar entropy in J/(mol K), the entropy of the ideal-gas
// mixture at T and P plus the Peng-Robinson departure
// Sdep = Lz am_T / (2 sqrt 2 bm) + R ln(Z - B).
// A mole fraction of exactly 0 drops its slot's whole ideal-gas term, whose
// mixing part z ln z vanishes in the limit.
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
  for (int i = 0; i < n; ++i) {
    if (z[i] != 0) sum_T += (s[i].dT * z[i]) * 0.001;
    sum_P += ((-1000 * kR / P) * z[i]) * 0.001;
  }
  for (int v = 0; v < nargs; ++v) {
    const double Sdep_v = kR * ZB_v[v] / ZB + amT_v[v] * kb * Lz +
                          am_T * dep.kb_v[v] * Lz + am_T * kb * dep.Lz_v[v];
    if (v == kT) {
      result.gradient[v] = sum_T + Sdep_v;
    } else if (v == kP) {
      result.gradient[v] = sum_P + Sdep_v;
    } else {
      const int i = v - 2;
      result.gradient[v] = ((dsid[i] * z[i]) * 0.001 + sid[i] * 0.001) + Sdep_v;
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
  fill_second_derivatives(
      nargs, [&](int v, int w) -> double& { return result.hessian[v * nargs + w]; },
      [&](int v, int w) -> double {
        const double Sdep_vw =
            kR * (dd.Z[v][w] - dd.B[v][w]) / ZB - kR * ZB_v[v] * ZB_v[w] / ZB2 +
            amT_vw(v, w) * kb * Lz + amT_v[v] * dep.kb_v[w] * Lz +
            amT_v[v] * kb * dep.Lz_v[w] + amT_v[w] * dep.kb_v[v] * Lz +
            amT_v[w] * kb * dep.Lz_v[v] +
            am_T * kb_second_derivative(pr, v, w) * Lz +
            am_T * dep.kb_v[v] * dep.Lz_v[w] + am_T * dep.kb_v[w] * dep.Lz_v[v] +
            am_T * kb * dep.Lz_vw[v][w];
        if (v == kT && w == kT) return sum_TT + Sdep_vw;
        if (v == kT && w == kP) return Sdep_vw;
        if (v == kT) return 0.001 * s[w - 2].dT + Sdep_vw;
        if (v == kP && w == kP) return sum_PP + Sdep_vw;
        if (v == kP) return 0.001 * (-1000 * kR / P) + Sdep_vw;
        if (v != w) return Sdep_vw;
        const int i = v - 2;
        return Sdep_vw + ((d2sid[i] * z[i]) * 0.001 + 0.001 * (2 * dsid[i]));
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
