// h_liq and h_vap: molar enthalpy in J/mol, the ideal-gas enthalpy of the
// mixture plus the Peng-Robinson departure
// Hdep = R T (Z - 1) - (am - T am_T) kb Lz.

#include "corvane/caloric_derivatives.h"
#include "corvane/corvane_property.h"
#include "corvane/heat_capacity.h"
#include "corvane/second_derivative_table.h"

namespace corvane {
namespace {

void enthalpy(const PengRobinson& pr, int order, frame::Result& result) {
  const CorvaneData& block = *pr.block;
  const double T = pr.T;
  const double Z = pr.Z;
  const double* z = pr.z;
  const int n = pr.n;
  const int nargs = n + 2;

  CaloricDerivatives c;
  const Attraction& at = c.at;
  const Departure& dep = c.dep;
  const RootSlopes& d = c.d;
  const RootCurvatures& dd = c.dd;
  form_caloric_value_terms(pr, c);
  // Nh = am - T am_T is the factor of kb Lz in Hdep.
  const double Nh = pr.am - T * at.am_T;
  const double Hdep = T * kR * (Z - 1) - (Nh * dep.kb) * dep.Lz;
  compounds::TemperatureFunction h[kSlots];
  double ideal = 0;
  for (int i = 0; i < n; ++i) {
    h[i] = compounds::h_ig(heat_capacity(block, i), block.IGHf[i], T, order);
    // The compound data are per kmol, so the factor 0.001 turns h_ig into J/mol.
    ideal = 0.001 * (z[i] * h[i].value) + ideal;
  }
  result.value = ideal + Hdep;
  if (order < 1) return;

  form_caloric_slopes(pr, c);
  const double kb = dep.kb;
  const double Lz = dep.Lz;
  // Z - 1 feeds the explicit-T term kR (Z - 1) of d(R T (Z - 1))/dT.
  const double Zm1 = z_minus_1(pr, d);
  double Nh_v[kVariables];
  // d(am - T am_T)/dT = am_T - am_T - T am_TT. Because am has no pressure dependence, Nh_P is 0.
  Nh_v[kT] = -T * at.am_TT;
  Nh_v[kP] = 0;
  for (int i = 0; i < n; ++i) Nh_v[2 + i] = at.S[i] - T * at.am_Ti[i];
  // Applies the product rule over R T (Z - 1) and Nh kb Lz for argument v.
  const auto Hdep_v = [&](int v) -> double {
    const double explicit_T = v == kT ? kR * Zm1 : 0.0;
    return explicit_T + kR * T * d.Z[v] -
           (Nh_v[v] * kb * Lz + Nh * dep.kb_v[v] * Lz + Nh * kb * dep.Lz_v[v]);
  };
  double heat_capacity_sum = 0;
  // Forms sum z_i dh_i/dT, the ideal-gas heat capacity per kmol before the factor 0.001.
  for (int i = 0; i < n; ++i) heat_capacity_sum += z[i] * h[i].dT;
  result.gradient[kT] = 0.001 * heat_capacity_sum + Hdep_v(kT);
  result.gradient[kP] = Hdep_v(kP);
  for (int i = 0; i < n; ++i) {
    // The mole fractions are not normalised, so the ideal part's slope in z_i is just h_i.
    result.gradient[2 + i] = 0.001 * h[i].value + Hdep_v(2 + i);
  }
  if (order < 2) return;

  form_caloric_curvatures(pr, c);
  double heat_capacity_slope_sum = 0;
  for (int i = 0; i < n; ++i) heat_capacity_slope_sum += z[i] * h[i].dTT;
  // Second derivatives of Nh = am - T am_T, for v <= w when v is T or P;
  // those involving P vanish.
  const auto Nh_vw = [&](int v, int w) -> double {
    // This is d(-T am_TT)/dT.
    if (v == kT && w == kT) return -at.am_TT - T * at.am_TTT;
    if (v == kP || w == kP) return 0.0;
    if (v == kT) return -T * at.am_TTi[w - 2];
    return am_ij(pr, v - 2, w - 2) - T * am_Tij(at, v - 2, w - 2);
  };
  fill_second_derivatives(
      nargs, [&](int v, int w) -> double& { return result.hessian[v * nargs + w]; },
      [&](int v, int w) -> double {
        // These are the cross terms of R T Z: R Z_w when v is T and R Z_v when w is T, so the (T,
        // T) entry gets 2 R Z_T.
        const double explicit_T = (v == kT ? kR * d.Z[w] : 0.0) +
                                  (w == kT ? kR * d.Z[v] : 0.0);
        // Adds all nine product-rule terms of Nh kb Lz.
        const double Hdep_vw =
            explicit_T + kR * T * dd.Z[v][w] -
            (Nh_vw(v, w) * kb * Lz + Nh_v[v] * dep.kb_v[w] * Lz +
             Nh_v[v] * kb * dep.Lz_v[w] + Nh_v[w] * dep.kb_v[v] * Lz +
             Nh * kb_second_derivative(pr, v, w) * Lz +
             Nh * dep.kb_v[v] * dep.Lz_v[w] + Nh_v[w] * kb * dep.Lz_v[v] +
             Nh * dep.kb_v[w] * dep.Lz_v[v] +
             Nh * kb * dep.Lz_vw[v][w]);
        if (v == kT && w == kT) return 0.001 * heat_capacity_slope_sum + Hdep_vw;
        // The ideal part adds only to (T, T) and to the T-z entries; entries involving P carry the
        // departure alone.
        if (v == kT && w >= 2) return 0.001 * h[w - 2].dT + Hdep_vw;
        return Hdep_vw;
      });
}

}  // namespace
}  // namespace corvane

// Runs the enthalpy computation on the liquid root; h_vap below differs only in the phase and the
// unit name.
PLUGIN_EXPORT int h_liq(PROPERTY_PARAMETERS) {
  return corvane::corvane_property("h_liq", PROPERTY_CALL, frame::kNoSlot,
                                   corvane::Phase::liquid, corvane::enthalpy);
}

PLUGIN_EXPORT int h_vap(PROPERTY_PARAMETERS) {
  return corvane::corvane_property("h_vap", PROPERTY_CALL, frame::kNoSlot,
                                   corvane::Phase::vapour, corvane::enthalpy);
}
