// Hvap_pt: specific enthalpy of steam [kJ/kg] at p [bar] and T [K] by
// region 2.
#include "brimsel/region2.h"
#include "brimsel/state_function.h"

PLUGIN_EXPORT int Hvap_pt(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return state_function("Hvap", PROPERTY_CALL, kRegion2Temperature,
                        steam_enthalpy<PointDerivatives>);
}
