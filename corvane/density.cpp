// rho_liq and rho_vap: molar density in mol/m3, 1e5 P / (R Z T).
//
// The pressure slope is u (Z - P Z_P) / Z^2 with u = 1e5 / (R T), formed from
// the closed form Y of Z - P Z_P (root_derivatives.h): as the difference, the
// rounding of Z and Z_P would grow by about 1 / (P times the compressibility)
// for a liquid. The pressure row of the Hessian is the derivative of
// u Y / Z^2, with Y_v from the first derivatives of Z alone
// (root_derivatives.h); its (P, P) entry of a liquid-like root from Yq.
#include "corvane/attraction.h"
#include "corvane/corvane_property.h"
#include "corvane/root_derivatives.h"
#include "corvane/second_derivative_table.h"

namespace corvane {
namespace {

void density(const PengRobinson& pr, int order, frame::Result& result) {
  const double T = pr.T;
  const double P = pr.P;
  const double Z = pr.Z;
  result.value = 1e5 * P / (kR * Z * T);
  if (order < 1) return;

  Attraction at;
  form_composition_slopes(pr, at);
  form_first_temperature_derivatives(pr, at);
  RootSlopes d;
  form_root_slopes(pr, at, d);
  const double k = 1e5 / kR;
  const double u = 1e5 / (kR * T);
  const double Z2 = Z * Z;
  const double Z3 = Z2 * Z;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double Z_T = d.Z[kT];
  const int nargs = pr.n + 2;
  const double Y = d.Y;
  result.gradient[kT] = -k * P * Z_T / (Z2 * T) - k * P / (Z * T2);
  result.gradient[kP] = u * Y / Z2;
  for (int v = 2; v < nargs; ++v) result.gradient[v] = -u * P * d.Z[v] / Z2;
  if (order < 2) return;

  form_second_temperature_derivatives(pr, at);
  form_am_Ti(pr, at);
  RootCurvatures dd;
  form_root_curvatures(pr, at, d, dd);
  fill_second_derivatives(
      nargs, [&](int v, int w) -> double& { return result.hessian[v * nargs + w]; },
      [&](int v, int w) -> double {
        const double Z_v = d.Z[v];
        const double Z_w = d.Z[w];
        const double Z_vw = dd.Z[v][w];
        if (v == kT && w == kT) {
          return k * P *
                 (-Z_vw / (Z2 * T) + 2 * Z_T * Z_T / (Z3 * T) +
                  2 * Z_T / (Z2 * T2) + 2 / (Z * T3));
        }
        if (v == kT && w == kP) {
          return u * (dd.Y[kT] - 2 * Y * Z_T / Z - Y / T) / Z2;
        }
        if (v == kT) {
          return k * P *
                 (-Z_vw / (Z2 * T) + 2 * Z_T * Z_w / (Z3 * T) + Z_w / (Z2 * T2));
        }
        if (v == kP && w == kP && d.liquid_like) {
          // Y_P - 2 Y Z_P / Z with Y_P = 2 Y / P - 2 Y Yq / P and
          // Z_P = (Z - Y) / P, without the terms 2 Y / P that cancel.
          return 2 * u * Y / (P * Z2) * (Y / Z - dd.Yq);
        }
        if (v == kP) return u * (dd.Y[w] - 2 * Y * Z_w / Z) / Z2;
        return -u * P * (Z_vw / Z2 - 2 * Z_v * Z_w / Z3);
      });
}

}  // namespace
}  // namespace corvane

PLUGIN_EXPORT int rho_liq(PROPERTY_PARAMETERS) {
  return corvane::corvane_property("rho_liq", PROPERTY_CALL, frame::kNoSlot,
                                   corvane::Phase::liquid, corvane::density);
}

PLUGIN_EXPORT int rho_vap(PROPERTY_PARAMETERS) {
  return corvane::corvane_property("rho_vap", PROPERTY_CALL, frame::kNoSlot,
                                   corvane::Phase::vapour, corvane::density);
}
