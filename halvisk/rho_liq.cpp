// rho_liq: molar density of the liquid mixture [mol/m3] by the COSTALD
// correlation of the saturated liquid volume (Hankinson, Brobst and Thomson)
// with its mixing rules; the pressure takes no part.
//
// Vs = V0(Tr) V*m (1 - wm Vd(Tr)), rho = 1000 / Vs, with
//   V*m = (S1 + 3 S2 S3) / 4, S1 = sum x_i V*_i, S2 = sum x_i V*_i^(2/3),
//   S3 = sum x_i V*_i^(1/3), Tcm = S / V*m, S = sum_ij x_i x_j sqrt(V*_i Tc_i
//   V*_j Tc_j), Tr = T / Tcm, tau = 1 - Tr, wm = sum x_i w_i.
// Every power of the correlation (of tau, Tr, Tr - 1.00001 and of V*_i for its
// thirds) goes through std::pow, so T above Tcm gives NaN; the square roots in
// S go through std::sqrt.
//
// Close to Tcm, where |tau| < 1e-6, tau is formed again from double-double
// sums that take the square roots of V*_i Tc_i and the real cube roots of
// V*_i in double-double (near_critical_tau below); elsewhere as 1 - Tr.
#include <cmath>

#include "halvisk/derivative_layout.h"
#include "halvisk/double_double.h"
#include "halvisk/halvisk_property.h"

namespace halvisk {
namespace {

// Doubles nearest to 1/3, 2/3, 4/3 and 5/3.
constexpr double kOneThird = 0.3333333333333333;
constexpr double kTwoThirds = 0.6666666666666666;
constexpr double kFourThirds = 1.3333333333333333;
constexpr double kFiveThirds = 1.6666666666666667;
// Pole of Vd, just above Tr = 1.
constexpr double kPole = 1.00001;
// |tau| below which 1 - Tr is formed again from double-double sums. Tcm
// carries a few ulps of rounding, so 1 - Tr is off by up to about 5e-16;
// from 1e-6 on that is below 1e-9 of tau.
constexpr double kNearCritical = 1e-6;

// tau = 1 - T / Tcm close to 0, as (S - T V*m) / S in double-double. The
// rounding of the plain Tcm is as large as tau a few ulps below a compound's
// Tcritical: it made tau 0 or negative there. Here S is the square of
// sum x_i sqrt(V*_i Tc_i), which equals the double sum of Q_ij, and the
// thirds of V*_i are real cube roots, so a pure compound's Tcm is its
// Tcritical exactly: tau is 0 at T = Tcritical, positive below it and
// negative above it. The sums hold tau to about 1e-30, and one ulp of T
// moves it by more than 1e-17: a tau below 1e-24 is 0, the rounding of the
// double-double sums.
double near_critical_tau(const HalviskData& block,
                         const frame::MixtureState& state) {
  constexpr double kResolution = 1e-24;
  DoubleDouble root_sum, S1, S2, S3;
  for (int i = 0; i < state.n; ++i) {
    const double x = state.z[i];
    const DoubleDouble a =
        double_double::two_product(block.COSTLD[i], block.Tcritical[i]);
    const DoubleDouble third = cbrt(block.COSTLD[i]);
    root_sum = root_sum + x * sqrt(a);
    S1 = S1 + double_double::two_product(x, block.COSTLD[i]);
    S2 = S2 + x * (third * third);
    S3 = S3 + x * third;
  }
  const DoubleDouble S = root_sum * root_sum;
  const DoubleDouble Vm = 0.25 * (S1 + 3.0 * (S2 * S3));
  const DoubleDouble distance = S - state.T * Vm;
  const double tau = (distance.hi + distance.lo) / (S.hi + S.lo);
  return std::fabs(tau) < kResolution ? 0.0 : tau;
}

// The pieces of the correlation that the derivatives reuse. Derivative index
// a is 0 for T and 1 + i for the mole fraction of slot i.
struct Costald {
  int n;
  double Q[kSlots][kSlots];
  double V13[kSlots], V23[kSlots];  // V*_i^(1/3), V*_i^(2/3)
  double S, S2, S3, Vm, wm, Tcm, Tr, tau, V0, N, Vd, Vs;
};

void evaluate(const HalviskData& block, const frame::MixtureState& state,
              Costald& c) {
  const int n = c.n = state.n;
  const double* x = state.z;
  for (int i = 0; i < n; ++i) {
    c.V13[i] = std::pow(block.COSTLD[i], kOneThird);
    c.V23[i] = std::pow(block.COSTLD[i], kTwoThirds);
    for (int j = 0; j < n; ++j) {
      c.Q[i][j] = std::sqrt(block.COSTLD[i] * block.Tcritical[i] *
                            block.COSTLD[j] * block.Tcritical[j]);
    }
  }
  c.S = 0.0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) c.S += x[i] * x[j] * c.Q[i][j];
  }
  double S1 = 0.0;
  c.S2 = c.S3 = c.wm = 0.0;
  for (int i = 0; i < n; ++i) {
    S1 += x[i] * block.COSTLD[i];
    c.S2 += x[i] * c.V23[i];
    c.S3 += x[i] * c.V13[i];
    c.wm += x[i] * block.SRKacentric[i];
  }
  c.Vm = 0.25 * (S1 + 3 * c.S2 * c.S3);
  c.Tcm = c.S / c.Vm;
  c.Tr = state.T / c.Tcm;
  c.tau = 1 - c.Tr;
  if (std::fabs(c.tau) < kNearCritical) c.tau = near_critical_tau(block, state);
  c.V0 = 1 - 1.52816 * std::pow(c.tau, kOneThird) +
         1.43907 * std::pow(c.tau, kTwoThirds) - 0.81446 * c.tau +
         0.190454 * std::pow(c.tau, kFourThirds);
  c.N = -0.296123 + 0.386914 * c.Tr - 0.0427258 * std::pow(c.Tr, 2) -
        0.0480645 * std::pow(c.Tr, 3);
  c.Vd = c.N / (c.Tr - kPole);
  c.Vs = c.V0 * c.Vm * (1 - c.wm * c.Vd);
}

// First derivatives with respect to T (a = 0) and each mole fraction.
struct FirstDerivatives {
  double S_x[kSlots], Vm_x[kSlots], Tcm_x[kSlots];
  double Tr[kSlots + 1], Vm[kSlots + 1], wm[kSlots + 1];
  double V0[kSlots + 1], Vd[kSlots + 1], Vs[kSlots + 1];
  double V0_Tr, N_Tr, Vd_Tr;  // d/dTr
  double Vm2, Tcm2, Vs2;       // squares, formed once
};

void differentiate(const HalviskData& block, const frame::MixtureState& state,
                   const Costald& c, FirstDerivatives& f) {
  const int n = c.n;
  const double T = state.T;
  f.Vm2 = std::pow(c.Vm, 2);
  f.Tcm2 = std::pow(c.Tcm, 2);
  f.Vs2 = std::pow(c.Vs, 2);
  for (int i = 0; i < n; ++i) {
    f.S_x[i] = 0.0;
    for (int j = 0; j < n; ++j) f.S_x[i] += state.z[j] * (c.Q[i][j] + c.Q[j][i]);
    f.Vm_x[i] = 0.25 * (block.COSTLD[i] + 3 * c.V23[i] * c.S3 +
                        3 * c.S2 * c.V13[i]);
    f.Tcm_x[i] = f.S_x[i] / c.Vm - c.S * f.Vm_x[i] / f.Vm2;
  }
  f.Tr[0] = 1 / c.Tcm;
  f.Vm[0] = 0.0;
  f.wm[0] = 0.0;
  for (int i = 0; i < n; ++i) {
    f.Tr[1 + i] = -T * f.Tcm_x[i] / f.Tcm2;
    f.Vm[1 + i] = f.Vm_x[i];
    f.wm[1 + i] = block.SRKacentric[i];
  }
  f.V0_Tr = 0.5093866666666667 * std::pow(c.tau, -kTwoThirds) -
            0.95938 * std::pow(c.tau, -kOneThird) + 0.81446 -
            0.25393866666666665 * std::pow(c.tau, kOneThird);
  f.N_Tr = 0.386914 - 0.0854516 * c.Tr - 0.1441935 * std::pow(c.Tr, 2);
  f.Vd_Tr = f.N_Tr / (c.Tr - kPole) - c.N / std::pow(c.Tr - kPole, 2);
  for (int a = 0; a <= n; ++a) {
    f.V0[a] = f.V0_Tr * f.Tr[a];
    f.Vd[a] = f.Vd_Tr * f.Tr[a];
    f.Vs[a] = (f.V0[a] * c.Vm + c.V0 * f.Vm[a]) * (1 - c.wm * c.Vd) -
              c.V0 * c.Vm * (f.wm[a] * c.Vd + c.wm * f.Vd[a]);
  }
}

// What the second derivatives share: d2/dTr2 of V0 and Vd, and cubes.
struct SecondDerivatives {
  double V0_TrTr, Vd_TrTr;
  double Vm3, Tcm3, Vs3;
};

// Second derivative of Vs with respect to the variables a and b.
double volume_second_derivative(const frame::MixtureState& state,
                                const Costald& c, const FirstDerivatives& f,
                                const SecondDerivatives& s, int a, int b) {
  const double T = state.T;
  double Tr_ab = 0.0;
  double Vm_ab = 0.0;
  if (a > 0 && b > 0) {
    const int i = a - 1, j = b - 1;
    const double S_xx = c.Q[i][j] + c.Q[j][i];
    Vm_ab = 0.75 * (c.V23[i] * c.V13[j] + c.V23[j] * c.V13[i]);
    const double Tcm_xx =
        S_xx / c.Vm -
        (f.S_x[i] * f.Vm_x[j] + f.S_x[j] * f.Vm_x[i] + c.S * Vm_ab) / f.Vm2 +
        2 * c.S * f.Vm_x[i] * f.Vm_x[j] / s.Vm3;
    Tr_ab = -T * Tcm_xx / f.Tcm2 + 2 * T * f.Tcm_x[i] * f.Tcm_x[j] / s.Tcm3;
  } else if (a > 0 || b > 0) {
    Tr_ab = -f.Tcm_x[a + b - 1] / f.Tcm2;
  }
  const double V0_ab = s.V0_TrTr * f.Tr[a] * f.Tr[b] + f.V0_Tr * Tr_ab;
  const double Vd_ab = s.Vd_TrTr * f.Tr[a] * f.Tr[b] + f.Vd_Tr * Tr_ab;
  return (V0_ab * c.Vm + f.V0[a] * f.Vm[b] + f.V0[b] * f.Vm[a] +
          c.V0 * Vm_ab) * (1 - c.wm * c.Vd) -
         (f.V0[a] * c.Vm + c.V0 * f.Vm[a]) * (f.wm[b] * c.Vd + c.wm * f.Vd[b]) -
         (f.V0[b] * c.Vm + c.V0 * f.Vm[b]) * (f.wm[a] * c.Vd + c.wm * f.Vd[a]) -
         c.V0 * c.Vm * (f.wm[a] * f.Vd[b] + f.wm[b] * f.Vd[a] + c.wm * Vd_ab);
}

// Argument position of derivative index a: T, or the mole fraction a - 1.
int argument(int a) { return a == 0 ? kT : fraction(a - 1); }

frame::Failure costald_density(const HalviskData& block,
                               const frame::MixtureState& state, int order,
                               frame::Result& result) {
  Costald c;
  evaluate(block, state, c);
  result.value = 1000 / c.Vs;
  if (order == 0) return {};

  FirstDerivatives f;
  differentiate(block, state, c, f);
  Derivatives d(result, state.n + 2);
  d.zero_derivatives(order);
  for (int a = 0; a <= c.n; ++a) {
    d.gradient(argument(a)) = -1000 * f.Vs[a] / f.Vs2;
  }
  if (order < 2) return {};

  SecondDerivatives s;
  s.V0_TrTr = 0.33959111111111107 * std::pow(c.tau, -kFiveThirds) -
              0.3197933333333333 * std::pow(c.tau, -kFourThirds) +
              0.08464622222222222 * std::pow(c.tau, -kTwoThirds);
  s.Vd_TrTr = (-0.0854516 - 0.288387 * c.Tr) / (c.Tr - kPole) -
              2 * f.N_Tr / std::pow(c.Tr - kPole, 2) +
              2 * c.N / std::pow(c.Tr - kPole, 3);
  s.Vm3 = std::pow(c.Vm, 3);
  s.Tcm3 = std::pow(c.Tcm, 3);
  s.Vs3 = std::pow(c.Vs, 3);
  // Each entry from the formula for its own row and column.
  for (int a = 0; a <= c.n; ++a) {
    for (int b = 0; b <= c.n; ++b) {
      const double Vs_ab = volume_second_derivative(state, c, f, s, a, b);
      d.hessian(argument(a), argument(b)) =
          -1000 * Vs_ab / f.Vs2 + 2000 * f.Vs[a] * f.Vs[b] / s.Vs3;
    }
  }
  return {};
}

}  // namespace
}  // namespace halvisk

HALVISK_PROPERTY(rho_liq, halvisk::costald_density)
