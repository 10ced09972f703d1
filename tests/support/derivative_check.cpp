/*
 * Checks a plugin property function's analytic gradient and Hessian against central differences
 * around x. Evaluator binds the plugin, data and function name so that every call uses the same
 * context. Its at() makes a derivrequest-1 call and turns a nonzero status or any error report
 * into a message, while full() returns the raw evaluation. check_derivatives takes the
 * derivrequest-2 result as the analytic reference, checks that lower requests agree with it, runs
 * central() at h and h/2 for each argument, extrapolates, and compares against bounds, then tests
 * Hessian symmetry.
 */
#include "derivative_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace test_support {
namespace {

struct Point {
  double value;
  std::vector<double> gradient;
};

class Evaluator {
 public:
  Evaluator(const host::Plugin& plugin, const void* data, std::string function)
      : plugin_(plugin), data_(data), function_(std::move(function)) {}

  // Value and gradient at x, or false with a reason when the call failed.
  bool at(const std::vector<double>& x, Point& point, std::string& why) const {
    // Derivrequest 1 yields the value and the gradient, which are the two things central()
    // differences.
    const host::Evaluation e = plugin_.evaluate(function_, data_, 1, x);
    if (e.status != 0 || !e.errors.empty()) {
      why = describe_failure(e, x);
      return false;
    }
    point = {e.value, e.gradient};
    return true;
  }

  host::Evaluation full(const std::vector<double>& x, int derivrequest) const {
    return plugin_.evaluate(function_, data_, derivrequest, x);
  }

  static std::string describe_failure(const host::Evaluation& e,
                                      const std::vector<double>& x) {
    std::ostringstream out;
    out << "call failed at x =";
    for (double v : x) out << ' ' << v;
    out << ": status " << e.status;
    for (const host::ErrorReport& r : e.errors) out << ", error " << r.code << " \"" << r.text << '"';
    return out.str();
  }

 private:
  const host::Plugin& plugin_;
  const void* data_;
  std::string function_;
};

// Central difference of value and gradient along argument k with step h.
bool central(const Evaluator& f, std::vector<double> x, std::size_t k, double h,
             Point& slope, std::string& why) {
  const double x0 = x[k];
  Point plus, minus;
  x[k] = x0 + h;
  if (!f.at(x, plus, why)) return false;
  x[k] = x0 - h;
  if (!f.at(x, minus, why)) return false;
  // Dividing by the width of the rounded arguments (x0+h)-(x0-h) rather than by 2h divides by the
  // step that was actually taken.
  const double width = (x0 + h) - (x0 - h);
  slope.value = (plus.value - minus.value) / width;
  slope.gradient.resize(plus.gradient.size());
  for (std::size_t r = 0; r < plus.gradient.size(); ++r) {
    slope.gradient[r] = (plus.gradient[r] - minus.gradient[r]) / width;
  }
  return true;
}

bool differs(double analytic, double difference, double bound) {
  // The negated <= makes a NaN difference or a NaN bound count as a disagreement.
  return !(std::fabs(analytic - difference) <= bound);
}

}  // namespace

::testing::AssertionResult check_derivatives(const host::Plugin& plugin,
                                             const void* data,
                                             const std::string& function,
                                             const std::vector<double>& x,
                                             const DerivativeTolerance& tol) {
  const Evaluator f(plugin, data, function);
  // This result supplies the analytic value, gradient and Hessian for every later comparison, so
  // if it fails nothing else is checked.
  const host::Evaluation at2 = f.full(x, 2);
  if (at2.status != 0 || !at2.errors.empty()) {
    return ::testing::AssertionFailure() << function << ": "
                                         << Evaluator::describe_failure(at2, x);
  }
  std::ostringstream failures;
  int failed = 0;
  const auto fail = [&](const std::string& what) {
    // Every failure is counted, but only the first 12 go into the message.
    if (++failed <= 12) failures << "\n  " << what;
  };

  // The value and the gradient must not depend on how much was asked for.
  const host::Evaluation at0 = f.full(x, 0);
  const host::Evaluation at1 = f.full(x, 1);
  // Two NaN values count as equal here, because == alone would flag a function that returns NaN
  // consistently.
  if (!(at0.value == at2.value || (std::isnan(at0.value) && std::isnan(at2.value))) ||
      !(at1.value == at2.value || (std::isnan(at1.value) && std::isnan(at2.value)))) {
    fail("value differs between derivrequest 0, 1 and 2");
  }
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (!(at1.gradient[k] == at2.gradient[k])) {
      fail("gradient[" + std::to_string(k) + "] differs between derivrequest 1 and 2");
    }
  }

  const std::size_t n = x.size();
  for (std::size_t k = 0; k < n; ++k) {
    // The step scales with |x_k| but has a floor. With the defaults, x_k = 0.5 gives h = 5e-5 and
    // x_k = 0 gives h = 1e-7.
    const double h = tol.step * std::max(std::fabs(x[k]), tol.step_floor);
    Point coarse, fine;
    std::string why;
    // A failed call at any shifted point ends the check with that call's reason, since no
    // difference can be formed.
    if (!central(f, x, k, h, coarse, why) || !central(f, x, k, h / 2, fine, why)) {
      return ::testing::AssertionFailure() << function << ": " << why;
    }
    // The error of a central difference starts as c*h^2, so (4*fine - coarse)/3 cancels that term.
    // For example, coarse 1.04 and fine 1.01 give (4.04 - 1.04)/3 = 1.0.
    const auto extrapolate = [](double c, double d) { return (4 * d - c) / 3; };

    const double dvalue = extrapolate(coarse.value, fine.value);
    // The noise term grows as h shrinks, because rounding of order |value| is divided by the step.
    const double gbound = tol.relative * std::fabs(at2.gradient[k]) +
                          tol.noise * std::fabs(at2.value) / h;
    if (differs(at2.gradient[k], dvalue, gbound)) {
      std::ostringstream m;
      m.precision(10);
      m << "gradient[" << k << "] = " << at2.gradient[k] << ", difference "
        << dvalue << " (bound " << gbound << ")";
      fail(m.str());
    }
    for (std::size_t r = 0; r < n; ++r) {
      // This is row r, column k of the row-major n×n Hessian, the derivative of gradient entry r
      // along argument k, which is the same quantity differenced below.
      const double analytic = at2.hessian[r * n + k];
      const double dgrad = extrapolate(coarse.gradient[r], fine.gradient[r]);
      // Rounding in gradient entry r scales with the entry itself or, where
      // its terms cancel to nearly 0, with the value over argument r.
      const double gscale =
          std::max(std::fabs(at2.gradient[r]),
                   std::fabs(at2.value) /
                       std::max(std::fabs(x[r]), tol.step_floor));
      const double hbound = tol.relative * std::fabs(analytic) +
                            tol.noise * gscale / h;
      if (differs(analytic, dgrad, hbound)) {
        std::ostringstream m;
        m.precision(10);
        m << "hessian[" << r << "][" << k << "] = " << analytic
          << ", difference " << dgrad << " (bound " << hbound << ")";
        fail(m.str());
      }
    }
  }
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = r + 1; c < n; ++c) {
      const double a = at2.hessian[r * n + c], b = at2.hessian[c * n + r];
      // The two analytic entries are compared directly with no differencing, so the bound has no
      // noise term.
      if (differs(a, b, tol.relative * std::max(std::fabs(a), std::fabs(b)))) {
        fail("hessian not symmetric at [" + std::to_string(r) + "][" +
             std::to_string(c) + "]");
      }
    }
  }
  if (failed == 0) return ::testing::AssertionSuccess();
  std::ostringstream head;
  head << function << " at x =";
  for (double v : x) head << ' ' << v;
  // The count includes the disagreements beyond the 12 that are listed.
  head << ": " << failed << " entries disagree" << failures.str();
  return ::testing::AssertionFailure() << head.str();
}

}  // namespace test_support
