#include "halvisk/vapour_pressure.h"

#include <cmath>

namespace halvisk {
namespace {

// ln p and its first two T-derivatives, as far as `order` asks.
struct LogPressure {
  double value, dT, dTT;
};

LogPressure equation_101(const HalviskData& block, int i, double T,
                         int order) {
  const double A = block.VPressureA[i], B = block.VPressureB[i],
               C = block.VPressureC[i], D = block.VPressureD[i],
               E = block.VPressureE[i];
  LogPressure g{A + B / T + C * std::log(T) + D * std::pow(T, E), 0.0, 0.0};
  if (order >= 1) {
    g.dT = -B / std::pow(T, 2) + C / T + D * E * std::pow(T, E - 1);
  }
  if (order >= 2) {
    g.dTT = 2 * B / std::pow(T, 3) - C / std::pow(T, 2) +
            D * E * (E - 1) * std::pow(T, E - 2);
  }
  return g;
}

LogPressure equation_10(const HalviskData& block, int i, double T, int order) {
  const double A = block.VPressureA[i], B = block.VPressureB[i],
               C = block.VPressureC[i];
  LogPressure g{A - B / (C + T), 0.0, 0.0};
  if (order >= 1) g.dT = B / std::pow(C + T, 2);
  if (order >= 2) g.dTT = -2 * B / std::pow(C + T, 3);
  return g;
}

}  // namespace

frame::Failure VPressure(const HalviskData& block, int i, double T, int order,
                         compounds::TemperatureFunction& pressure) {
  const double equation = block.VPressureEN[i];
  LogPressure g;
  if (equation == 101) {
    g = equation_101(block, i, T, order);
  } else if (equation == 10) {
    g = equation_10(block, i, T, order);
  } else {
    // Equation 200, the only other number in the database, has no
    // correlation here. (Any other number could only belong to an ID the
    // database lacks, and the frame refuses such instances before this.)
    return frame::fail(frame::message::kMissingEquation200);
  }
  // The factor 1e-5 turns Pa into bar; the derivatives are formed from the
  // converted value.
  pressure = {1e-5 * std::exp(g.value), 0.0, 0.0};
  if (order >= 1) pressure.dT = pressure.value * g.dT;
  if (order >= 2) pressure.dTT = pressure.value * g.dTT + pressure.dT * g.dT;
  return frame::Failure{};
}

}  // namespace halvisk
