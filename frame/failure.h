// A failed property call: the error code for errorcallback and the message,
// given as a printf pattern with at most two %d conversions.
#pragma once

namespace frame {

struct Failure {
  int code = 0;  // 0 means no failure
  const char* pattern = nullptr;
  int first = 0;
  int second = 0;

  explicit operator bool() const { return code != 0; }
};

// Every message that a property function can hand to errorcallback.
namespace message {
inline constexpr char kMixtureArgumentCount[] =
    "3 or more arguments expected. Called with %d";
inline constexpr char kSaturationArgumentCount[] =
    "1 arguments expected. Called with %d";
inline constexpr char kWaterArgumentCount[] =
    "2 arguments expected. Called with %d";
inline constexpr char kMagnitude[] = "|x| > 1e12";
// A pressure other than 0 whose magnitude is below the floor of a library
// that cannot hold its accuracy there; one message per floor value.
inline constexpr char kPressureBelow1eMinus80[] = "0 < |P| < 1e-80 bar";
// Mole fractions not all 0 whose largest magnitude is below the floor of a
// library that cannot hold its results in the range of doubles there.
inline constexpr char kMoleFractionsBelow1eMinus10[] = "0 < max |z| < 1e-10";
inline constexpr char kNoConvergence[] = "No converge z inicial";
inline constexpr char kMissingEquation200[] =
    "Falta la ecuacion 200 de chemsep";
// A call with more mole fractions than the instance has components.
inline constexpr char kTooManyArguments[] =
    "%d or fewer arguments expected. Called with %d";
// A fugacity call whose component is not among the call's mole fractions.
inline constexpr char kSlotArgumentCount[] =
    "%d or more arguments expected. Called with %d";
// An instance whose component file lists an ID the database does not hold.
inline constexpr char kUnknownCompound[] =
    "Compound ID %d is not in the database";
}  // namespace message

inline constexpr int kCodeBadArguments = 1;
inline constexpr int kCodeMagnitude = 4;

inline Failure fail(const char* pattern, int first = 0, int second = 0) {
  return Failure{kCodeBadArguments, pattern, first, second};
}

}  // namespace frame
