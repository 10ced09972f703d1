// Sums over the rows of an IAPWS-IF97 coefficient table and their exact
// derivatives. Every term is n·K·α^e·β^f: the row's coefficient n, a constant
// factor K and exponents e and f formed from the row's exponents I and J, a
// pressure base α (a in region 1, π in region 2) and a temperature base β
// (b, c or τ). Each power is taken with pow; every term is evaluated, also
// where a factor is zero, and the terms are added in row order from zero.
#pragma once

#include "brimsel/derivatives.h"

namespace brimsel {

// One coefficient table. The ideal-gas part of region 2 has no pressure
// exponents (I is null): its terms depend on the temperature base alone.
struct CoefficientTable {
  const double* I;
  const double* J;
  const double* n;
  int rows;
};

// The factor K of a row's term and its exponents e = I + pressure_offset (of
// α) and f = J + temperature_offset (of β).
struct TermShape {
  double factor;
  int pressure_offset;
  int temperature_offset;
};
using Shape = TermShape (*)(double I, double J);

// The lowest exponent offset of a power in any term or derivative: the
// second derivative of a power whose offset is −1.
inline constexpr int kLowestOffset = -3;

// Σ n·J·α^I·β^(J−1): γ_τ (A1, A2°, A2).
inline TermShape gamma_tau(double, double J) { return {J, 0, -1}; }
// Σ n·(J−1)·α^I·β^J: τγ_τ − γ less its 1.222·A1 or 0.5·A2 part (B1, B2°, B2).
inline TermShape entropy_sum(double, double J) { return {J - 1, 0, 0}; }
// −Σ n·I·a^(I−1)·b^J: γ_π of region 1 (C1).
inline TermShape region1_gamma_pi(double I, double) { return {-I, -1, 0}; }
// Σ n·I·π^I·c^J: π·γ^r_π of region 2 (C2).
inline TermShape region2_pi_gamma_pi(double I, double) { return {I, 0, 0}; }

// The two bases and their derivatives. At a state point β depends on T
// alone: alpha_first = ∂α/∂p (a constant), beta_first = ∂β/∂T = τ_T and
// beta_second = τ_TT. Along the saturation line both depend on p, β through
// Ts(p): alpha_first = α′ and beta_first, beta_second = β′, β″ = τ′, τ″.
struct Bases {
  double alpha, beta;
  double alpha_first, beta_first, beta_second;
};

// Sums of `count` shapes (at most kMaxShapes) over one table with their
// derivatives as far as `order` asks: partial derivatives in p and T at a
// state point (PointDerivatives), or total p-derivatives along the saturation
// line (LineDerivatives). The sums are formed in one pass over the rows, so
// that a power of a base that several shapes need is computed once.
inline constexpr int kMaxShapes = 2;

template <class Derivatives>
void table_sums(const CoefficientTable& table, const Shape* shapes, int count,
                const Bases& bases, int order, Derivatives* sums);

extern template void table_sums<PointDerivatives>(const CoefficientTable&,
                                                  const Shape*, int,
                                                  const Bases&, int,
                                                  PointDerivatives*);
extern template void table_sums<LineDerivatives>(const CoefficientTable&,
                                                 const Shape*, int,
                                                 const Bases&, int,
                                                 LineDerivatives*);

// The sum of one shape.
template <class Derivatives>
Derivatives table_sum(const CoefficientTable& table, Shape shape,
                      const Bases& bases, int order) {
  Derivatives sum;
  table_sums(table, &shape, 1, bases, order, &sum);
  return sum;
}

// The two sums of an entropy, which share their powers: A = Σ n·J·α^I·β^(J−1)
// (A1, A2) and B = Σ n·(J−1)·α^I·β^J (B1, B2).
template <class Derivatives>
struct EntropySums {
  Derivatives A, B;
};

template <class Derivatives>
EntropySums<Derivatives> entropy_sums(const CoefficientTable& table,
                                      const Bases& bases, int order) {
  const Shape shapes[] = {gamma_tau, entropy_sum};
  Derivatives sums[2];
  table_sums(table, shapes, 2, bases, order, sums);
  return {sums[0], sums[1]};
}

}  // namespace brimsel
