// Htit_px: specific enthalpy of wet steam [kJ/kg] at p [bar] and vapour
// quality x: x·h″ + (1 − x)·h′ with h′ of region 1 and h″ of region 2, both
// at Ts(p).
#include "brimsel/wet_steam.h"

PLUGIN_EXPORT int Htit_px(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return wet_steam_function("Htit", PROPERTY_CALL,
                            liquid_enthalpy<LineDerivatives>,
                            steam_enthalpy<LineDerivatives>);
}
