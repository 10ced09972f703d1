// Vapour pressure of the pure compound of one component slot, by the
// correlation that its equation number selects.
#pragma once

#include "compounds/ideal_gas.h"
#include "frame/failure.h"
#include "halvisk/halvisk_data.h"

namespace halvisk {

// VPressure of slot i at T [bar] with its first and second T-derivatives as
// far as `order` asks. Equation 101: ln p[Pa] = A + B/T + C ln T + D T^E;
// equation 10: ln p[Pa] = A - B/(C + T). Any other number (in the database
// only 200) has no correlation here and fails with code 1, leaving `pressure`
// unset.
frame::Failure VPressure(const HalviskData& block, int i, double T, int order,
                         compounds::TemperatureFunction& pressure);

}  // namespace halvisk
