// The specific gas constant of water and the products of it that the
// property functions use, each rounded once as a double.
#pragma once

namespace brimsel {

inline constexpr double R = 0.461526;  // kJ/(kg K)

inline constexpr double R1386 = 1386 * R;   // liquid enthalpy factor
inline constexpr double R540 = 540 * R;     // steam enthalpy factor
inline constexpr double R1222 = 1.222 * R;  // liquid entropy factor of A1
inline constexpr double R05 = 0.5 * R;      // steam entropy factor of A2
inline constexpr double R001 = 0.01 * R;    // steam volume factor (bar to kPa)
inline constexpr double R002 = 0.02 * R;    // twice the steam volume factor

}  // namespace brimsel
