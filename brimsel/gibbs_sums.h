// Sums over the rows of an IAPWS-IF97 coefficient table and their exact
// derivatives. Every term is n·K·α^e·β^f: the row's coefficient n, a constant
// factor K and exponents e and f formed from the row's exponents I and J, a
// pressure base α (a in region 1, π in region 2) and a temperature base β
// (b, c or τ). Each power is taken with pow; every term is evaluated, also
// where a factor is zero, and the terms are added in row order from zero.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>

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

// The shape of a sum's terms: the factor K from the row's I and J, and the
// exponents e = I + kPressureOffset of α and f = J + kTemperatureOffset of β.

// Σ n·J·α^I·β^(J−1): γ_τ (A1, A2°, A2).
struct GammaTau {
  static constexpr int kPressureOffset = 0;
  static constexpr int kTemperatureOffset = -1;
  static double factor(double, double J) { return J; }
};

// Σ n·(J−1)·α^I·β^J: τγ_τ − γ less its 1.222·A1 or 0.5·A2 part (B1, B2°, B2).
struct EntropySum {
  static constexpr int kPressureOffset = 0;
  static constexpr int kTemperatureOffset = 0;
  static double factor(double, double J) { return J - 1; }
};

// −Σ n·I·a^(I−1)·b^J: γ_π of region 1 (C1).
struct Region1GammaPi {
  static constexpr int kPressureOffset = -1;
  static constexpr int kTemperatureOffset = 0;
  static double factor(double I, double) { return -I; }
};

// Σ n·I·π^I·c^J: π·γ^r_π of region 2 (C2).
struct Region2PiGammaPi {
  static constexpr int kPressureOffset = 0;
  static constexpr int kTemperatureOffset = 0;
  static double factor(double I, double) { return I; }
};

// Σ n·I·π^(I−1)·c^J: γ^r_π of region 2, which is C2/π.
struct Region2GammaPi {
  static constexpr int kPressureOffset = -1;
  static constexpr int kTemperatureOffset = 0;
  static double factor(double I, double) { return I; }
};

// The two bases and their derivatives. At a state point β depends on T
// alone: alpha_first = ∂α/∂p (a constant), beta_first = ∂β/∂T = τ_T and
// beta_second = τ_TT. Along the saturation line both depend on p, β through
// Ts(p): alpha_first = α′ and beta_first, beta_second = β′, β″ = τ′, τ″.
// alpha_tiny: α stands for a positive number so small that its negative
// powers overflow, or that it rounds to 0 (π = p/10 for the smallest positive
// p); a zero factor times such a power is then 0, not 0·∞. vvap_pt sets it
// at every p, since its powers of π overflow for a normal π too.
struct Bases {
  double alpha, beta;
  double alpha_first, beta_first, beta_second;
  bool alpha_tiny;
};

namespace row_sums {

// z^e and its first and second derivatives in z, e·z^(e−1) and
// e(e−1)·z^(e−2); those beyond the order asked for stay 0.
struct Power {
  double value = 0, first = 0, second = 0;
};

// The powers z^(E + k) of one base z in one row for the offsets k from
// kLowest to kHighest, E being the row's exponent of that base (I or J).
// Each is taken with pow once, however many terms of the row need it.
// kTinyBase: a factor of 0 makes its term 0 whatever the power
// (Bases::alpha_tiny).
template <int kLowest, int kHighest, bool kTinyBase>
class RowPowers {
 public:
  RowPowers(double base, double exponent) : exponent_(exponent) {
    for (int k = kLowest; k <= kHighest; ++k) {
      power_[k - kLowest] = std::pow(base, exponent + k);
    }
  }

  // z^e with its derivatives up to kOrder, for e = E + kOffset.
  template <int kOffset, int kOrder>
  Power power() const {
    static_assert(kOffset - kOrder >= kLowest && kOffset <= kHighest);
    const double e = exponent_ + kOffset;
    Power w;
    w.value = at(kOffset);
    if constexpr (kOrder >= 1) w.first = times_power(e, kOffset - 1);
    if constexpr (kOrder >= 2) w.second = times_power(e * (e - 1), kOffset - 2);
    return w;
  }

 private:
  double at(int offset) const { return power_[offset - kLowest]; }

  // factor·z^(E + offset). A factor of 0 is the derivative of z^0 or z^1
  // past its last non-zero order, 0 for every z but 0; with kTinyBase it is
  // taken as 0 even where z^(E + offset) is ∞ (an overflow, or z = 0 with a
  // negative exponent, where 0 is the limit). Otherwise the product is
  // formed, so that at z = 0 it is 0·∞ = NaN.
  double times_power(double factor, int offset) const {
    if constexpr (kTinyBase) {
      if (factor == 0) return 0.0;
    }
    return factor * at(offset);
  }

  double exponent_;
  double power_[kHighest - kLowest + 1];
};

// The pressure factor of a table without pressure exponents: 1, with zero
// derivatives; no power is taken.
struct NoPressurePowers {
  NoPressurePowers(double, double) {}

  template <int, int>
  Power power() const {
    return Power{1, 0, 0};
  }
};

// Accumulates the terms n·K·u·w of one sum at a state point, u the power of
// α and w that of β: the p- and T-chain factors ∂α/∂p, τ_T are applied to
// the finished sums, τ_T² and τ_TT within the terms of ∂²/∂T². A table
// without pressure exponents adds no p-terms: its p-derivatives are the
// chain factors times zero.
template <int kOrder, bool kOnPressure>
class PointAccumulator {
 public:
  void add(double c, const Power& u, const Power& w, const Bases& bases) {
    sum_.value += c * u.value * w.value;
    if constexpr (kOrder >= 1) {
      if constexpr (kOnPressure) sum_p_ += c * u.first * w.value;
      sum_T_ += c * u.value * w.first;
    }
    if constexpr (kOrder >= 2) {
      if constexpr (kOnPressure) {
        sum_pp_ += c * u.second * w.value;
        sum_pT_ += c * u.first * w.first;
      }
      const double tau_T = bases.beta_first;
      sum_.TT += c * u.value *
                 (w.second * (tau_T * tau_T) + w.first * bases.beta_second);
    }
  }

  PointDerivatives finish(const Bases& bases) const {
    PointDerivatives sum = sum_;
    const double alpha_p = bases.alpha_first;
    const double tau_T = bases.beta_first;
    if constexpr (kOrder >= 1) {
      sum.p = alpha_p * sum_p_;
      sum.T = tau_T * sum_T_;
    }
    if constexpr (kOrder >= 2) {
      sum.pp = alpha_p * alpha_p * sum_pp_;
      sum.pT = alpha_p * tau_T * sum_pT_;
    }
    return sum;
  }

 private:
  PointDerivatives sum_;
  double sum_p_ = 0, sum_T_ = 0, sum_pp_ = 0, sum_pT_ = 0;
};

// Accumulates the terms of one sum along the saturation line: each term's
// total derivative n·K·(u_α·α′·w + u·w_β·β′) and its second derivative
// n·K·(u_αα·α′²·w + 2·u_α·α′·w_β·β′ + u·(w_ββ·β′² + w_β·β″)).
template <int kOrder>
class LineAccumulator {
 public:
  void add(double c, const Power& u, const Power& w, const Bases& bases) {
    const double alpha1 = bases.alpha_first;
    const double beta1 = bases.beta_first;
    sum_.value += c * u.value * w.value;
    if constexpr (kOrder >= 1) {
      sum_.p += c * (u.first * alpha1 * w.value + u.value * w.first * beta1);
    }
    if constexpr (kOrder >= 2) {
      sum_.pp +=
          c *
          (u.second * alpha1 * alpha1 * w.value +
           2 * u.first * alpha1 * w.first * beta1 +
           u.value * (w.second * beta1 * beta1 + w.first * bases.beta_second));
    }
  }

  LineDerivatives finish(const Bases&) const { return sum_; }

 private:
  LineDerivatives sum_;
};

template <class Derivatives, int kOrder, bool kOnPressure>
struct AccumulatorOf;
template <int kOrder, bool kOnPressure>
struct AccumulatorOf<PointDerivatives, kOrder, kOnPressure> {
  using type = PointAccumulator<kOrder, kOnPressure>;
};
template <int kOrder, bool kOnPressure>
struct AccumulatorOf<LineDerivatives, kOrder, kOnPressure> {
  using type = LineAccumulator<kOrder>;
};

// The sums of Shapes in one pass over the rows, with derivatives up to
// kOrder. Each row takes the powers of α and β that its terms and their
// derivatives need, e.g. β^(J−3) to β^J for γ_τ and the entropy sum together
// at order 2, and forms every term from them.
template <class Derivatives, int kOrder, bool kOnPressure, bool kTinyPressure,
          class... Shapes>
std::array<Derivatives, sizeof...(Shapes)> sum_rows(
    const CoefficientTable& table, const Bases& bases) {
  using PressurePowers = std::conditional_t<
      kOnPressure,
      RowPowers<std::min({Shapes::kPressureOffset...}) - kOrder,
                std::max({Shapes::kPressureOffset...}), kTinyPressure>,
      NoPressurePowers>;
  using TemperaturePowers =
      RowPowers<std::min({Shapes::kTemperatureOffset...}) - kOrder,
                std::max({Shapes::kTemperatureOffset...}), false>;
  typename AccumulatorOf<Derivatives, kOrder, kOnPressure>::type
      accumulators[sizeof...(Shapes)];
  for (int row = 0; row < table.rows; ++row) {
    const double I = kOnPressure ? table.I[row] : 0.0;
    const double J = table.J[row];
    const double n = table.n[row];
    const PressurePowers alpha(bases.alpha, I);
    const TemperaturePowers beta(bases.beta, J);
    int k = 0;
    (accumulators[k++].add(
         n * Shapes::factor(I, J),
         alpha.template power<Shapes::kPressureOffset, kOrder>(),
         beta.template power<Shapes::kTemperatureOffset, kOrder>(), bases),
     ...);
  }
  std::array<Derivatives, sizeof...(Shapes)> sums;
  for (std::size_t k = 0; k < sums.size(); ++k) {
    sums[k] = accumulators[k].finish(bases);
  }
  return sums;
}

// sum_rows for a table with or without pressure exponents.
template <class Derivatives, int kOrder, class... Shapes>
std::array<Derivatives, sizeof...(Shapes)> sum_table(
    const CoefficientTable& table, const Bases& bases) {
  if (table.I == nullptr) {
    return sum_rows<Derivatives, kOrder, false, false, Shapes...>(table, bases);
  }
  if (bases.alpha_tiny) {
    return sum_rows<Derivatives, kOrder, true, true, Shapes...>(table, bases);
  }
  return sum_rows<Derivatives, kOrder, true, false, Shapes...>(table, bases);
}

}  // namespace row_sums

// The sums of Shapes over one table with their derivatives as far as `order`
// asks: partial derivatives in p and T at a state point (PointDerivatives),
// or total p-derivatives along the saturation line (LineDerivatives).
template <class Derivatives, class... Shapes>
std::array<Derivatives, sizeof...(Shapes)> table_sums(
    const CoefficientTable& table, const Bases& bases, int order) {
  using row_sums::sum_table;
  if (order >= 2) return sum_table<Derivatives, 2, Shapes...>(table, bases);
  if (order >= 1) return sum_table<Derivatives, 1, Shapes...>(table, bases);
  return sum_table<Derivatives, 0, Shapes...>(table, bases);
}

// The sum of one shape.
template <class Derivatives, class Shape>
Derivatives table_sum(const CoefficientTable& table, const Bases& bases,
                      int order) {
  return table_sums<Derivatives, Shape>(table, bases, order)[0];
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
  const auto sums =
      table_sums<Derivatives, GammaTau, EntropySum>(table, bases, order);
  return {sums[0], sums[1]};
}

}  // namespace brimsel
