// f1_liq .. f18_liq and f1_vap .. f18_vap: fugacity in bar of the component
// in slot k = K - 1, z_k phi P, with the Peng-Robinson fugacity coefficient
// ln phi = (Z - 1) b_k / bm - ln(Z - B) - Lz Q W,
// Q = A / (2 sqrt 2 B) and W = S_k / am - b_k / bm.
//
// Every output is phi times a sum of products of z_k, P and derivatives of
// ln phi. Formed as written, phi = exp(ln phi), z_k P and phi's own
// derivatives can leave the range of doubles long before an entry does: a
// trace component whose phi overflows while z_k phi P is an ordinary number,
// z_k = 0 times an infinite phi, phi near the largest double times a large
// slope. Where ln phi is finite and |ln phi| exceeds 300 (phi outside about
// 1e+-130) or 0 < |z_k P| < 1e-150, every output is formed again from the
// same derivatives of ln phi in scaled arithmetic (scaled_number.h), which
// leaves the range only where the entry itself does. Within those bounds the
// outputs are formed as written, and ordinary states keep their bits.
#include <cmath>

#include "compounds/component_slots.h"
#include "corvane/attraction.h"
#include "corvane/corvane_property.h"
#include "corvane/departure.h"
#include "corvane/root_derivatives.h"
#include "corvane/scaled_number.h"
#include "corvane/second_derivative_table.h"

namespace corvane {
namespace {

// How the outputs are formed from phi and the derivatives of ln phi.
enum class Form { as_written, scaled };

// Within these bounds on |ln phi| and |z_k P| no product of the outputs as
// written leaves the range of doubles before the entry does.
constexpr double kPlainLnphi = 300;
constexpr double kPlainZkP = 1e-150;
// A quick test that implies the bounds above, from numbers at hand: phi at
// most 1e50 and a value of at least 1e-100 bar in magnitude. As |z_k P| is
// at most 1e24, the value's bound gives phi >= 1e-124, and with phi <= 1e50
// it gives |z_k P| >= 1e-150. Traces down to a fugacity of 1e-100 bar pass.
constexpr double kQuickPhiHigh = 1e50;
constexpr double kQuickValueLow = 1e-100;

// phi = exp(ln phi) times a, and times z_k and P where asked, in scaled
// arithmetic.
struct PhiProducts {
  ScaledNumber phi;
  ScaledNumber z_k;
  ScaledNumber P;
  ScaledNumber operator()(ScaledNumber a, bool with_z_k, bool with_P) const {
    ScaledNumber t = phi * a;
    if (with_z_k) t = t * z_k;
    if (with_P) t = t * P;
    return t;
  }
  ScaledNumber operator()(double a, bool with_z_k, bool with_P) const {
    return (*this)(scaled(a), with_z_k, with_P);
  }
};

// a + b c in scaled arithmetic, so that b c cannot overflow on its own.
ScaledNumber plus_product(double a, double b, double c) {
  return scaled(a) + scaled(b) * scaled(c);
}

// Whether the outputs must be formed again in scaled arithmetic: ln phi is
// finite, and phi or z_k P lies outside the bounds above. Out of line, as
// only states that fail the quick test ask.
__attribute__((noinline, cold)) bool needs_scaling(double lnphi, double z_k, double P) {
  if (!(std::fabs(lnphi) <= kPlainLnphi)) return std::isfinite(lnphi);
  return std::fabs(z_k * P) < kPlainZkP && z_k != 0;
}

// Writes the outputs as far as `order` asks, formed as `form` says. As
// written, returns whether they must be formed again in scaled form.
template <Form form>
bool fugacity(const PengRobinson& pr, int k, int order, frame::Result& result) {
  const double P = pr.P;
  const double Z = pr.Z;
  const double A = pr.A;
  const double B = pr.B;
  const double am = pr.am;
  const double bm = pr.bm;
  const double b_k = pr.b[k];
  const double z_k = pr.z[k];
  const int n = pr.n;
  const int nargs = n + 2;

  Attraction at;
  const double S_k = composition_slope_of(pr, k);
  Departure dep;
  form_departure_roots(pr, dep);
  form_departure_values(pr, dep);
  const double Q = A / (kTwoSqrt2 * B);
  const double W = S_k / am - b_k / bm;
  const double r = b_k / bm;
  const double lnphi = ((Z - 1) * r - std::log(Z - B)) - dep.Lz * (Q * W);
  const double phi = std::exp(lnphi);
  PhiProducts phi_times{};
  bool rescale = false;
  if constexpr (form == Form::scaled) {
    phi_times = PhiProducts{exp_scaled(lnphi), scaled(z_k), scaled(P)};
    result.value = to_double(phi_times(1, true, true));
  } else {
    result.value = (z_k * phi) * P;
    rescale = !(phi <= kQuickPhiHigh && std::fabs(result.value) >= kQuickValueLow) &&
              needs_scaling(lnphi, z_k, P);
  }
  if (order < 1) return rescale;

  form_composition_slopes(pr, at);
  form_first_temperature_derivatives(pr, at);
  const double am_Tk = am_T_slope_of(pr, at, k);
  RootSlopes d;
  form_root_slopes(pr, at, d);
  form_departure_slopes(pr, d, dep);
  const double Lz = dep.Lz;
  const double Zm1 = z_minus_1(pr, d);
  const double cB = kTwoSqrt2 * B;
  const double cB2 = kTwoSqrt2 * (B * B);
  const double am2 = am * am;
  const double bm2 = bm * bm;
  const double ZB = Z - B;
  double Q_v[kVariables], W_v[kVariables], r_v[kVariables];
  double lnphi_v[kVariables], phi_v[kVariables];
  W_v[kT] = am_Tk / am - S_k * at.am_T / am2;
  W_v[kP] = 0;
  r_v[kT] = 0;
  r_v[kP] = 0;
  for (int i = 0; i < n; ++i) {
    W_v[2 + i] = 2 * pr.aa[k][i] / am - S_k * at.S[i] / am2 + b_k * pr.b[i] / bm2;
    r_v[2 + i] = -b_k * pr.b[i] / bm2;
  }
  // Q = am / (2 sqrt 2 bm R T) does not depend on P: its P-slope is 0, not
  // the rounding noise of A_P / cB - A B_P / cB2, which the large Lz Q W
  // would carry into the pressure derivatives.
  const auto form_slopes = [&](int v) {
    Q_v[v] = v == kP ? 0.0 : d.A[v] / cB - A * d.B[v] / cB2;
    lnphi_v[v] = r * d.Z[v] + Zm1 * r_v[v] - (d.Z[v] - d.B[v]) / ZB -
                 (Q_v[v] * W * Lz + Q * W_v[v] * Lz + Q * W * dep.Lz_v[v]);
    phi_v[v] = phi * lnphi_v[v];
  };
  form_slopes(kT);
  form_slopes(kP);
  for (int i = 0; i < n; ++i) form_slopes(2 + i);
  // The pressure slope is z_k phi (1 + P lnphi_P). For a liquid Z - B is
  // nearly proportional to P, so P times the slope of -ln(Z - B) is nearly
  // -1 and the sum cancels. With Y = Z - P Z_P it is
  // 1 + P lnphi_P = X + P N with X = Y / (Z - B), N the slope of the rest of
  // lnphi; Q, W and r do not depend on P.
  const double N = r * d.Z[kP] - Q * W * dep.Lz_v[kP];
  const double X = d.Y / ZB;
  const double M = X + P * N;
  if constexpr (form == Form::scaled) {
    // z_k P phi lnphi_v, plus phi P for z_k itself; z_k phi M for P.
    result.gradient[kT] = to_double(phi_times(lnphi_v[kT], true, true));
    result.gradient[kP] = to_double(phi_times(M, true, false));
    for (int i = 0; i < n; ++i) {
      ScaledNumber g = phi_times(lnphi_v[2 + i], true, true);
      if (i == k) g = g + phi_times(1, false, true);
      result.gradient[2 + i] = to_double(g);
    }
  } else {
    result.gradient[kT] = z_k * P * phi_v[kT];
    result.gradient[kP] = z_k * phi * M;
    for (int i = 0; i < n; ++i) {
      result.gradient[2 + i] = z_k * P * phi_v[2 + i] + (i == k ? phi * P : 0.0);
    }
  }
  if (order < 2) return rescale;

  form_second_temperature_derivatives(pr, at);
  form_am_Ti(pr, at);
  const double am_TTk = am_TT_slope_of(pr, at, k);
  RootCurvatures dd;
  form_root_curvatures(pr, at, d, dd);
  form_departure_curvatures(pr, d, dd, dep);
  const double cB3 = kTwoSqrt2 * (B * B * B);
  const double am3 = am2 * am;
  const double bm3 = bm2 * bm;
  const double am_T = at.am_T;
  // Second derivatives of W, for v <= w when v is T or P; those involving P
  // vanish.
  const auto W_vw = [&](int v, int w) -> double {
    if (v == kP || w == kP) return 0.0;
    if (v == kT && w == kT) {
      return am_TTk / am - 2 * am_Tk * am_T / am2 - S_k * at.am_TT / am2 +
             2 * S_k * am_T * am_T / am3;
    }
    if (v == kT) {
      const int i = w - 2;
      return 2 * at.daa[k][i] / am - am_Tk * at.S[i] / am2 -
             2 * pr.aa[k][i] * am_T / am2 - S_k * at.am_Ti[i] / am2 +
             2 * S_k * am_T * at.S[i] / am3;
    }
    const int i = v - 2;
    const int j = w - 2;
    return -(2 * pr.aa[k][i] * at.S[j] + 2 * pr.aa[k][j] * at.S[i] +
             S_k * am_ij(pr, i, j)) / am2 +
           2 * S_k * at.S[i] * at.S[j] / am3 - 2 * b_k * pr.b[i] * pr.b[j] / bm3;
  };
  // The slope of M = Y / (Z - B) + P N along argument v.
  const auto M_v = [&](int v) -> double {
    const double N_v = r * dd.Z[kP][v] + r_v[v] * d.Z[kP] -
                       (Q_v[v] * W * dep.Lz_v[kP] + Q * W_v[v] * dep.Lz_v[kP] +
                        Q * W * dep.Lz_vw[kP][v]);
    return (dd.Y[v] - X * (d.Z[v] - d.B[v])) / ZB +
           (v == kP ? N : 0.0) + P * N_v;
  };
  const auto lnphi_vw = [&](int v, int w) -> double {
    const double Q_vw = dd.A[v][w] / cB -
                        (d.A[v] * d.B[w] + d.A[w] * d.B[v] + A * dd.B[v][w]) / cB2 +
                        2 * A * d.B[v] * d.B[w] / cB3;
    const double r_vw =
        v >= 2 && w >= 2 ? 2 * b_k * pr.b[v - 2] * pr.b[w - 2] / bm3 : 0.0;
    return r * dd.Z[v][w] + r_v[v] * d.Z[w] + r_v[w] * d.Z[v] + Zm1 * r_vw -
           (dd.Z[v][w] - dd.B[v][w]) / ZB +
           (d.Z[v] - d.B[v]) * (d.Z[w] - d.B[w]) / (ZB * ZB) -
           (Q_vw * W * Lz + Q * W_vw(v, w) * Lz + Q * W * dep.Lz_vw[v][w] +
            Q_v[v] * W_v[w] * Lz + Q_v[w] * W_v[v] * Lz + Q_v[v] * W * dep.Lz_v[w] +
            Q_v[w] * W * dep.Lz_v[v] + Q * W_v[v] * dep.Lz_v[w] +
            Q * W_v[w] * dep.Lz_v[v]);
  };
  // The liquid's (P, P) entry over z_k phi: phi_P M + phi M_P = phi (M_P -
  // M / P + M^2 / P), and M_P - M / P = X (X - 2 Yq) / P + P N_P. For a
  // liquid-like root phi_P M is nearly -phi M / P and cancels against
  // phi M_P.
  const auto liquid_pressure_curvature = [&] {
    const double N_P = r * dd.Z[kP][kP] - Q * W * dep.Lz_vw[kP][kP];
    return (X * (X - 2 * dd.Yq) + M * M) / P + P * N_P;
  };
  const auto entry = [&](int v, int w) -> double& { return result.hessian[v * nargs + w]; };
  if constexpr (form == Form::scaled) {
    // Each entry over phi: the pressure row and column are the slopes of
    // z_k phi M, the rest those of z_k P phi lnphi_v.
    fill_second_derivatives(nargs, entry, [&](int v, int w) -> double {
      const double L_v = lnphi_v[v];
      const double L_w = lnphi_v[w];
      if (v == kP && w == kP && d.liquid_like) {
        return to_double(phi_times(liquid_pressure_curvature(), true, false));
      }
      if (v == kP) {
        ScaledNumber h = phi_times(plus_product(M_v(w), L_w, M), true, false);
        if (w - 2 == k) h = h + phi_times(M, false, false);
        return to_double(h);
      }
      if (w == kP) return to_double(phi_times(plus_product(M_v(kT), L_v, M), true, false));
      ScaledNumber h = phi_times(plus_product(lnphi_vw(v, w), L_w, L_v), true, true);
      if (v - 2 == k) h = h + phi_times(L_w, false, true);
      if (w - 2 == k) h = h + phi_times(L_v, false, true);
      return to_double(h);
    });
  } else {
    const auto phi_vw = [&](int v, int w) -> double {
      return phi * lnphi_vw(v, w) + phi_v[w] * lnphi_v[v];
    };
    fill_second_derivatives(nargs, entry, [&](int v, int w) -> double {
      // The pressure row and column: the slopes of z_k phi M.
      if (v == kP && w == kP && d.liquid_like) {
        return z_k * phi * liquid_pressure_curvature();
      }
      if (v == kP) {
        return z_k * (phi_v[w] * M + phi * M_v(w)) + (w - 2 == k ? phi * M : 0.0);
      }
      if (w == kP) return z_k * (phi_v[kT] * M + phi * M_v(kT));
      const double zP_phi_vw = z_k * P * phi_vw(v, w);
      if (v == kT && w == kT) return zP_phi_vw;
      if (v == kT) return zP_phi_vw + (w - 2 == k ? P * phi_v[kT] : 0.0);
      return zP_phi_vw + (v - 2 == k ? P * phi_v[w] : 0.0) +
             (w - 2 == k ? P * phi_v[v] : 0.0);
    });
  }
  return rescale;
}

// Rare: kept out of line, so that the ordinary call carries none of it.
__attribute__((noinline, cold)) void fugacity_in_scaled_form(const PengRobinson& pr, int k,
                                                             int order,
                                                             frame::Result& result) {
  fugacity<Form::scaled>(pr, k, order, result);
}

// The fugacity of slot `slot` in `phase`, reported as `unit`.
int fugacity_property(const char* unit, const frame::Call& call, int slot,
                      Phase phase) {
  return corvane_property(
      unit, call, slot, phase,
      [slot](const PengRobinson& pr, int order, frame::Result& result) {
        if (__builtin_expect(fugacity<Form::as_written>(pr, slot, order, result), 0)) {
          fugacity_in_scaled_form(pr, slot, order, result);
        }
      });
}

}  // namespace
}  // namespace corvane

#define CORVANE_FUGACITY_EXPORTS(K)                                          \
  PLUGIN_EXPORT int f##K##_liq(PROPERTY_PARAMETERS) {                        \
    return corvane::fugacity_property("f" #K "_liq", PROPERTY_CALL, K - 1,   \
                                      corvane::Phase::liquid);               \
  }                                                                          \
  PLUGIN_EXPORT int f##K##_vap(PROPERTY_PARAMETERS) {                        \
    return corvane::fugacity_property("f" #K "_vap", PROPERTY_CALL, K - 1,   \
                                      corvane::Phase::vapour);               \
  }

FOR_EACH_COMPONENT(CORVANE_FUGACITY_EXPORTS)
