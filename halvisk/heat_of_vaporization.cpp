#include "halvisk/heat_of_vaporization.h"

#include <cmath>

namespace halvisk {

compounds::TemperatureFunction HVaporization(const HalviskData& block, int i,
                                             double T, int order) {
  compounds::TemperatureFunction heat{0.0, 0.0, 0.0};
  // A NaN temperature is not above the limit and goes through the formulas.
  if (T > block.HVaporizationTmax[i]) return heat;

  const double A = block.HVaporizationA[i], B = block.HVaporizationB[i],
               C = block.HVaporizationC[i], D = block.HVaporizationD[i],
               E = block.HVaporizationE[i], Tc = block.Tcritical[i];
  const double Tr = T / Tc;
  const double e = B + C * Tr + D * std::pow(Tr, 2) + E * std::pow(Tr, 3);
  heat.value = A * std::pow(1 - Tr, e);
  if (order == 0) return heat;

  // L1 and L2 are the first and second T-derivatives of ln HVaporization.
  const double log_base = std::log(1 - Tr);
  const double e_T = (C + 2 * D * Tr + 3 * E * std::pow(Tr, 2)) / Tc;
  const double L1 = e_T * log_base + e / (Tc * (Tr - 1));
  heat.dT = heat.value * L1;
  if (order >= 2) {
    const double e_TT = (2 * D + 6 * E * Tr) / std::pow(Tc, 2);
    const double L2 = e_TT * log_base + 2 * e_T / (Tc * (Tr - 1)) -
                      e / (std::pow(Tc, 2) * std::pow(Tr - 1, 2));
    heat.dTT = heat.value * L2 + heat.dT * L1;
  }
  return heat;
}

}  // namespace halvisk
