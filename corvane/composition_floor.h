// The smallest largest-magnitude mole fraction that Corvane's functions
// accept. The mole fractions are used as passed, not normalised; scaled all
// together by a small factor s, b_m falls with s, a_m with s^2, and products
// of them in the derivatives with up to s^6 (a_m^3 in the fugacity's
// Hessian), B with s P: far below the floor they leave the range of doubles
// while the results do not, or the cubic's constant term underflows and the
// liquid functions silently take the vapour root. The first of these appear
// near s = 1e-24 at the pressure floor (1e-80 bar) and near s = 1e-57 at
// 1 bar, so the floor at 1e-10 leaves a margin of 14 orders of magnitude.
#pragma once

#include <cmath>

#include "frame/failure.h"

namespace corvane {

inline constexpr double kCompositionFloor = 1e-10;
inline constexpr const char* kCompositionFloorMessage =
    frame::message::kMoleFractionsBelow1eMinus10;

// Whether some mole fraction is not 0 and every one is below the floor in
// magnitude. Mole fractions that are all 0 are not below it, and neither is
// a set that holds a NaN.
inline bool below_composition_floor(const double* z, int n) {
  for (int i = 0; i < n; ++i) {
    if (!(std::fabs(z[i]) < kCompositionFloor)) return false;
  }
  for (int i = 0; i < n; ++i) {
    if (z[i] != 0) return true;
  }
  return false;
}

}  // namespace corvane
