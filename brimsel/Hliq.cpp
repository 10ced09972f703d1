// Hliq_pt: specific enthalpy of liquid water [kJ/kg] at p [bar] and T [K] by
// region 1.
#include "brimsel/region1.h"
#include "brimsel/state_function.h"

PLUGIN_EXPORT int Hliq_pt(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return state_function("Hliq", PROPERTY_CALL, kRegion1Temperature,
                        liquid_enthalpy<PointDerivatives>);
}
