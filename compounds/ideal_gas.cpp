#include "compounds/ideal_gas.h"

#include <cmath>

namespace compounds {
namespace {

// Powers of 298.15 computed once in double precision and rounded; kept as
// constants so that every build and every library subtracts the same numbers.
constexpr double kTref = kReferenceTemperature;
constexpr double kTref2 = 88893.42249999999;
constexpr double kTref3 = 26503573.918374993;
constexpr double kTref4 = 7902040563.763504;
constexpr double kTref5 = 2355993394086.0884;
// The double nearest 1/3, used as a multiplier.
constexpr double kThird = 0.3333333333333333;

}  // namespace

// Sums run left to right as written and every power goes through std::pow,
// so the results do not depend on the compiler's choice of evaluation.
TemperatureFunction h_ig(const HeatCapacity& cp, double IGHf, double T,
                         int order) {
  TemperatureFunction h{0.0, 0.0, 0.0};
  h.value = IGHf + cp.A * (T - kTref) + (cp.B * 0.5) * (std::pow(T, 2) - kTref2) +
            (cp.C * kThird) * (std::pow(T, 3) - kTref3) +
            (cp.D * 0.25) * (std::pow(T, 4) - kTref4) +
            (cp.E * 0.2) * (std::pow(T, 5) - kTref5);
  if (order >= 1) {
    h.dT = cp.A + cp.B * T + cp.C * std::pow(T, 2) + cp.D * std::pow(T, 3) +
           cp.E * std::pow(T, 4);
  }
  if (order >= 2) {
    h.dTT = cp.B + 2 * cp.C * T + 3 * cp.D * std::pow(T, 2) +
            4 * cp.E * std::pow(T, 3);
  }
  return h;
}

TemperatureFunction s_ig(const HeatCapacity& cp, double IGSo, double T,
                         int order) {
  TemperatureFunction s{0.0, 0.0, 0.0};
  s.value = IGSo + cp.A * std::log(T / kTref) + cp.B * (T - kTref) +
            (cp.C * 0.5) * (std::pow(T, 2) - kTref2) +
            (cp.D * kThird) * (std::pow(T, 3) - kTref3) +
            (cp.E * 0.25) * (std::pow(T, 4) - kTref4);
  if (order >= 1) {
    s.dT = ((cp.B + cp.A / T) + cp.C * T) + cp.D * std::pow(T, 2) +
           cp.E * std::pow(T, 3);
  }
  if (order >= 2) {
    s.dTT = ((-cp.A / std::pow(T, 2) + cp.C) + 2 * cp.D * T) +
            3 * cp.E * std::pow(T, 2);
  }
  return s;
}

}  // namespace compounds
