// Heat of vaporisation of the pure compound of one component slot.
#pragma once

#include "compounds/ideal_gas.h"
#include "halvisk/halvisk_data.h"

namespace halvisk {

// HVaporization of slot i at T [J/kmol] with its first and second
// T-derivatives as far as `order` asks: A (1 - Tr)^(B + C Tr + D Tr^2 + E Tr^3)
// with Tr = T / Tcritical. Above the slot's HVaporizationTmax (strictly) the
// correlation is not used and all three are 0.
compounds::TemperatureFunction HVaporization(const HalviskData& block, int i,
                                             double T, int order);

}  // namespace halvisk
