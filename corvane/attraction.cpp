/*
 * Forms the derivatives of the mixture attraction am = sum z_i z_j aa_ij that the property
 * functions need, in groups that each caller invokes one at a time. Pair derivatives apply the
 * product rule to (1 - aij) sqrt_a_ij m_i m_j, with the temperature derivatives of m_i written out
 * per order. Each mixture-level value folds a pair table through mixture_sum or column_slope.
 * Later groups read the dm, d2m, daa and d2aa tables that earlier groups leave in the Attraction,
 * so the call order the header gives must hold.
 */
#include "corvane/attraction.h"

#include <cmath>

namespace corvane {
namespace {

// sum over i and j of z_i z_j x(i, j)
template <class Entry>
double mixture_sum_over(const PengRobinson& pr, Entry&& x) {
  double sum = 0;
  for (int i = 0; i < pr.n; ++i) {
    // The loop covers both (i, j) and (j, i). For n = 2 it gives z0^2 x00 + z0 z1 (x01 + x10) +
    // z1^2 x11.
    for (int j = 0; j < pr.n; ++j) sum += pr.z[i] * pr.z[j] * x(i, j);
  }
  return sum;
}

double mixture_sum(const PengRobinson& pr, const double (&x)[kSlots][kSlots]) {
  return mixture_sum_over(pr, [&x](int i, int j) { return x[i][j]; });
}

// sum over j of 2 z_j x_ji
double column_slope(const PengRobinson& pr, const double (&x)[kSlots][kSlots],
                    int i) {
  double sum = 0;
  // This equals d/dz_i of mixture_sum only when x is symmetric, since the general slope is sum z_j
  // (x_ij + x_ji). With z = (0.4, 0.6), out_0 = 0.8 x00 + 1.2 x10.
  for (int j = 0; j < pr.n; ++j) sum += 2 * pr.z[j] * x[j][i];
  return sum;
}

// out_i = sum over j of 2 z_j x_ji
void composition_slope(const PengRobinson& pr,
                       const double (&x)[kSlots][kSlots], double* out) {
  for (int i = 0; i < pr.n; ++i) out[i] = column_slope(pr, x, i);
}

double one_minus_aij(const PengRobinson& pr, int i, int j) {
  return 1 - pr.block->aij[i][j];
}

}  // namespace

void form_composition_slopes(const PengRobinson& pr, Attraction& at) {
  composition_slope(pr, pr.aa, at.S);
}

double composition_slope_of(const PengRobinson& pr, int k) {
  return column_slope(pr, pr.aa, k);
}

void form_first_temperature_derivatives(const PengRobinson& pr,
                                        Attraction& at) {
  for (int i = 0; i < pr.n; ++i) {
    // dm_i = -kappa_i / (2 sqrt(Tc_i T)) is the T-derivative of kappa_i (1 - sqrt(T / Tc_i)), so T
    // and Tc_i must be positive.
    at.dm[i] = -pr.kappa[i] / (2 * std::sqrt(pr.block->Tcritical[i] * pr.T));
  }
  for (int i = 0; i < pr.n; ++i) {
    for (int j = 0; j < pr.n; ++j) {
      at.daa[i][j] = one_minus_aij(pr, i, j) * pr.sqrt_a[i][j] *
                     (at.dm[i] * pr.m[j] + pr.m[i] * at.dm[j]);
    }
  }
  at.am_T = mixture_sum(pr, at.daa);
}

void form_second_temperature_derivatives(const PengRobinson& pr,
                                         Attraction& at) {
  for (int i = 0; i < pr.n; ++i) {
    at.d2m[i] = pr.kappa[i] /
                (4 * std::sqrt(pr.block->Tcritical[i]) * std::pow(pr.T, 1.5));
  }
  for (int i = 0; i < pr.n; ++i) {
    for (int j = 0; j < pr.n; ++j) {
      at.d2aa[i][j] = one_minus_aij(pr, i, j) * pr.sqrt_a[i][j] *
                      (at.d2m[i] * pr.m[j] + 2 * at.dm[i] * at.dm[j] +
                       pr.m[i] * at.d2m[j]);
    }
  }
  at.am_TT = mixture_sum(pr, at.d2aa);
}

void form_am_Ti(const PengRobinson& pr, Attraction& at) {
  composition_slope(pr, at.daa, at.am_Ti);
}

double am_T_slope_of(const PengRobinson& pr, const Attraction& at, int k) {
  return column_slope(pr, at.daa, k);
}

void form_third_temperature_derivatives(const PengRobinson& pr,
                                        Attraction& at) {
  for (int i = 0; i < pr.n; ++i) {
    // This is the T-derivative of d2m_i: the power 1.5 becomes 2.5 and gains the factor -1.5.
    at.d3m[i] = -1.5 * pr.kappa[i] /
                (4 * std::sqrt(pr.block->Tcritical[i]) * std::pow(pr.T, 2.5));
  }
  // The third derivatives of the pair attractions feed only this sum.
  at.am_TTT = mixture_sum_over(pr, [&](int i, int j) {
    return one_minus_aij(pr, i, j) * pr.sqrt_a[i][j] *
           (at.d3m[i] * pr.m[j] + 3 * at.d2m[i] * at.dm[j] +
            3 * at.dm[i] * at.d2m[j] + pr.m[i] * at.d3m[j]);
  });
}

void form_am_TTi(const PengRobinson& pr, Attraction& at) {
  composition_slope(pr, at.d2aa, at.am_TTi);
}

double am_TT_slope_of(const PengRobinson& pr, const Attraction& at, int k) {
  return column_slope(pr, at.d2aa, k);
}

}  // namespace corvane
