// The smallest magnitude of a pressure other than 0 that Corvane's functions
// accept. Far below it, products of order P^2 and P^3 in the cubic's
// coefficients and in the second derivatives (c0 = -A B + B^2 + B^3, 2
// sqrt(2) B^3 in the fugacity's Hessian) leave the normal range of doubles,
// and the results lose their digits: at 1e-100 bar Hessian entries of the
// vapour fugacities and of the liquid density at 300 K and 1e4 K are off by
// up to 1.4e-2 of their row. Down to 1e-95 bar every function of light and
// heavy compounds from 10 K to 1e4 K still holds its accuracy, so the floor
// at 1e-80 bar leaves a margin of 15 orders of magnitude.
#pragma once

#include <cmath>

#include "frame/failure.h"

namespace corvane {

inline constexpr double kPressureFloor = 1e-80;  // bar
inline constexpr const char* kPressureFloorMessage =
    frame::message::kPressureBelow1eMinus80;

// Whether P is not 0 and its magnitude is below the floor: the same products
// underflow for a negative pressure as for a positive one. P = 0 (either
// sign) and NaN are not below it.
inline bool below_pressure_floor(double P) {
  return P != 0 && std::fabs(P) < kPressureFloor;
}

}  // namespace corvane
