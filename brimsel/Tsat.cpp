// Tsat_p: the saturation temperature of water [K] at p [bar], with dTs/dp and
// d²Ts/dp².
#include "brimsel/saturation_temperature.h"
#include "frame/water_frame.h"

PLUGIN_EXPORT int Tsat_p(PROPERTY_PARAMETERS) {
  return frame::water_property(
      "Tsat", PROPERTY_CALL, 1,
      [](const double* args, int order, frame::Result& result) {
        const brimsel::SaturationTemperature Ts =
            brimsel::saturation_temperature(args[0], order);
        result.value = Ts.value;
        if (order >= 1) result.gradient[0] = Ts.first;
        if (order >= 2) result.hessian[0] = Ts.second;
        return frame::Failure{};
      });
}
