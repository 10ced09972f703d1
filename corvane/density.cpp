// rho_liq and rho_vap: molar density in mol/m3, 1e5 P / (R Z T).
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
  const double Z_P = d.Z[kP];
  const int nargs = pr.n + 2;
  result.gradient[kT] = -k * P * Z_T / (Z2 * T) - k * P / (Z * T2);
  result.gradient[kP] = u / Z - u * P * Z_P / Z2;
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
          return k * (-(P * Z_vw + Z_T) / (Z2 * T) + 2 * P * Z_T * Z_P / (Z3 * T) -
                      1 / (Z * T2) + P * Z_P / (Z2 * T2));
        }
        if (v == kT) {
          return k * P *
                 (-Z_vw / (Z2 * T) + 2 * Z_T * Z_w / (Z3 * T) + Z_w / (Z2 * T2));
        }
        if (v == kP && w == kP) {
          return u * (-2 * Z_P / Z2 - P * Z_vw / Z2 + 2 * P * Z_P * Z_P / Z3);
        }
        if (v == kP) {
          return u * (-Z_w / Z2 - P * Z_vw / Z2 + 2 * P * Z_P * Z_w / Z3);
        }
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
