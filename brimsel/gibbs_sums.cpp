#include "brimsel/gibbs_sums.h"

#include <cmath>

namespace brimsel {
namespace {

// The powers z^(E + k) of one base z within one row, E being the row's
// exponent of that base (I or J) and k an offset from kLowestOffset to 0.
// Each is taken with pow once, however many terms of the row need it.
class RowPowers {
 public:
  RowPowers(double base, double exponent) : base_(base), exponent_(exponent) {}

  double exponent(int offset) const { return exponent_ + offset; }

  double operator()(int offset) {
    const int slot = offset - kLowestOffset;
    const unsigned bit = 1u << slot;
    if (!(known_ & bit)) {
      power_[slot] = std::pow(base_, exponent(offset));
      known_ |= bit;
    }
    return power_[slot];
  }

 private:
  double base_;
  double exponent_;
  unsigned known_ = 0;
  double power_[1 - kLowestOffset];
};

// z^e and its first and second derivatives in z, e·z^(e−1) and
// e(e−1)·z^(e−2), as far as `order` asks, for e = E + offset.
struct Power {
  double value = 0, first = 0, second = 0;
};

Power power(RowPowers& z, int offset, int order) {
  const double e = z.exponent(offset);
  Power w;
  w.value = z(offset);
  if (order >= 1) w.first = e * z(offset - 1);
  if (order >= 2) w.second = e * (e - 1) * z(offset - 2);
  return w;
}

// The factors of one term: n·K, the power of α (1 for a table without
// pressure exponents) and the power of β.
struct Term {
  double coefficient;
  Power u, w;
};

// The term of `shape` in row `row`, with the row's powers of α and β.
Term term(const CoefficientTable& table, Shape shape, int row, RowPowers& alpha,
          RowPowers& beta, int order) {
  const bool on_pressure = table.I != nullptr;
  const TermShape s = shape(on_pressure ? table.I[row] : 0.0, table.J[row]);
  Term t{table.n[row] * s.factor, Power{1, 0, 0},
         power(beta, s.temperature_offset, order)};
  if (on_pressure) t.u = power(alpha, s.pressure_offset, order);
  return t;
}

// Accumulates the terms of one sum at a state point: the p- and T-chain
// factors ∂α/∂p, τ_T are applied to the finished sums, τ_T² and τ_TT within
// the terms of ∂²/∂T².
class PointAccumulator {
 public:
  PointAccumulator(const Bases& bases, bool on_pressure)
      : bases_(bases), on_pressure_(on_pressure) {}

  void add(const Term& t, int order) {
    const double& c = t.coefficient;
    sum_.value += c * t.u.value * t.w.value;
    if (order < 1) return;
    if (on_pressure_) sum_p_ += c * t.u.first * t.w.value;
    sum_T_ += c * t.u.value * t.w.first;
    if (order < 2) return;
    if (on_pressure_) {
      sum_pp_ += c * t.u.second * t.w.value;
      sum_pT_ += c * t.u.first * t.w.first;
    }
    const double tau_T = bases_.beta_first;
    sum_.TT += c * t.u.value *
               (t.w.second * (tau_T * tau_T) + t.w.first * bases_.beta_second);
  }

  PointDerivatives finish(int order) const {
    PointDerivatives sum = sum_;
    const double alpha_p = bases_.alpha_first;
    const double tau_T = bases_.beta_first;
    if (order >= 1) {
      sum.p = alpha_p * sum_p_;
      sum.T = tau_T * sum_T_;
    }
    if (order >= 2) {
      sum.pp = alpha_p * alpha_p * sum_pp_;
      sum.pT = alpha_p * tau_T * sum_pT_;
    }
    return sum;
  }

 private:
  Bases bases_;
  bool on_pressure_;
  PointDerivatives sum_;
  double sum_p_ = 0, sum_T_ = 0, sum_pp_ = 0, sum_pT_ = 0;
};

// Accumulates the terms of one sum along the saturation line: each term's
// total derivative n·K·(u_α·α′·w + u·w_β·β′) and its second derivative
// n·K·(u_αα·α′²·w + 2·u_α·α′·w_β·β′ + u·(w_ββ·β′² + w_β·β″)).
class LineAccumulator {
 public:
  LineAccumulator(const Bases& bases, bool) : bases_(bases) {}

  void add(const Term& t, int order) {
    const Power& u = t.u;
    const Power& w = t.w;
    const double& c = t.coefficient;
    const double alpha1 = bases_.alpha_first;
    const double beta1 = bases_.beta_first;
    sum_.value += c * u.value * w.value;
    if (order < 1) return;
    sum_.p += c * (u.first * alpha1 * w.value + u.value * w.first * beta1);
    if (order < 2) return;
    sum_.pp +=
        c *
        (u.second * alpha1 * alpha1 * w.value +
         2 * u.first * alpha1 * w.first * beta1 +
         u.value * (w.second * beta1 * beta1 + w.first * bases_.beta_second));
  }

  LineDerivatives finish(int) const { return sum_; }

 private:
  Bases bases_;
  LineDerivatives sum_;
};

template <class Derivatives>
struct AccumulatorOf;
template <>
struct AccumulatorOf<PointDerivatives> {
  using type = PointAccumulator;
};
template <>
struct AccumulatorOf<LineDerivatives> {
  using type = LineAccumulator;
};

}  // namespace

template <class Derivatives>
void table_sums(const CoefficientTable& table, const Shape* shapes, int count,
                const Bases& bases, int order, Derivatives* sums) {
  using Accumulator = typename AccumulatorOf<Derivatives>::type;
  const bool on_pressure = table.I != nullptr;
  Accumulator accumulators[kMaxShapes] = {{bases, on_pressure},
                                          {bases, on_pressure}};
  for (int row = 0; row < table.rows; ++row) {
    RowPowers alpha(bases.alpha, on_pressure ? table.I[row] : 0.0);
    RowPowers beta(bases.beta, table.J[row]);
    for (int k = 0; k < count; ++k) {
      accumulators[k].add(term(table, shapes[k], row, alpha, beta, order),
                          order);
    }
  }
  for (int k = 0; k < count; ++k) sums[k] = accumulators[k].finish(order);
}

template void table_sums<PointDerivatives>(const CoefficientTable&,
                                           const Shape*, int, const Bases&, int,
                                           PointDerivatives*);
template void table_sums<LineDerivatives>(const CoefficientTable&, const Shape*,
                                          int, const Bases&, int,
                                          LineDerivatives*);

}  // namespace brimsel
