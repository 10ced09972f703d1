// Where Halvisk's property functions put their derivatives: argument 0 is T,
// 1 is P, 2 + i the mole fraction of slot i; the Hessian is row-major.
#pragma once

#include "frame/property_frame.h"

namespace halvisk {

// The result of one call with `nargs` arguments. zero_derivatives() clears
// the entries that `order` asks for, so that a computation then sets only the
// entries that are not 0.
class Derivatives {
 public:
  Derivatives(frame::Result& result, int nargs) : result_(result), nargs_(nargs) {}

  void zero_derivatives(int order) {
    if (order >= 1) {
      for (int k = 0; k < nargs_; ++k) result_.gradient[k] = 0.0;
    }
    if (order >= 2) {
      for (int k = 0; k < nargs_ * nargs_; ++k) result_.hessian[k] = 0.0;
    }
  }

  double& gradient(int argument) { return result_.gradient[argument]; }
  double& hessian(int row, int column) {
    return result_.hessian[row * nargs_ + column];
  }

 private:
  frame::Result& result_;
  int nargs_;
};

// Argument positions of T, P and the mole fraction of slot i.
inline constexpr int kT = 0;
inline constexpr int kP = 1;
inline constexpr int fraction(int i) { return 2 + i; }

}  // namespace halvisk
