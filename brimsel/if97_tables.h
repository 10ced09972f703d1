// The IAPWS-IF97 coefficient tables of regions 1 and 2, generated at build
// time from the data files. Exponents are stored as doubles: every power is
// taken with pow and an exponent formed from them.
#pragma once

namespace brimsel {

inline constexpr int kRegion1Rows = 34;
inline constexpr int kRegion2Rows = 43;
inline constexpr int kRegion2IdealRows = 9;

// Region 1, IAPWS-IF97 Table 2.
extern const double REGION1_I[kRegion1Rows];
extern const double REGION1_J[kRegion1Rows];
extern const double REGION1_N[kRegion1Rows];

// Residual part of region 2, Table 11.
extern const double REGION2_I[kRegion2Rows];
extern const double REGION2_J[kRegion2Rows];
extern const double REGION2_N[kRegion2Rows];

// Ideal-gas part of region 2, Table 10, coefficients rounded to 11 digits.
extern const double REGION2_Jo[kRegion2IdealRows];
extern const double REGION2_No[kRegion2IdealRows];

}  // namespace brimsel
