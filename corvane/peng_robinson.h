// The Peng-Robinson model of a mixture at one state: pure-component
// parameters, one-fluid mixing rules with the binary interaction parameters,
// the cubic in the compressibility factor and the root of the phase.
#pragma once

#include "corvane/corvane_data.h"
#include "frame/mixture_frame.h"

namespace corvane {

// Gas constant of the property functions, J/(mol K).
inline constexpr double kR = 8.314472;
// Arguments of a property function: T, P and up to 18 mole fractions.
inline constexpr int kVariables = frame::kMaxArguments;
// Argument positions of T and P; mole fraction i sits at 2 + i.
inline constexpr int kT = 0;
inline constexpr int kP = 1;

// Which root of the cubic a property function takes.
enum class Phase { liquid, vapour };

struct PengRobinson {
  int n;
  double T;            // K
  double P;            // bar
  const double* z;     // n mole fractions, as passed
  const CorvaneData* block;
  double b[kSlots];    // 1e-5 m3/mol
  double a[kSlots];
  double kappa[kSlots];
  double m[kSlots];    // square root of the alpha function
  double sqrt_a[kSlots][kSlots];  // sqrt(a_i a_j)
  double aa[kSlots][kSlots];      // attraction of each ordered pair
  double bm, am;
  double A, B;
  double c2, c1, c0;   // Z^3 + c2 Z^2 + c1 Z + c0 = 0
  double Z;            // the root of the phase
};

// Evaluates the model at `state`, chooses the root of `phase` and polishes it
// on the undeflated cubic. Returns false when Halley's method does not
// converge in 100 iterations.
bool solve_peng_robinson(const CorvaneData& block,
                         const frame::MixtureState& state, Phase phase,
                         PengRobinson& pr);

}  // namespace corvane
