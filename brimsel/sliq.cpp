// sliq_pt: specific entropy of liquid water [kJ/(kg K)] at p [bar] and T [K]
// by region 1.
#include "brimsel/region1.h"
#include "brimsel/state_function.h"

PLUGIN_EXPORT int sliq_pt(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return state_function("sliq", PROPERTY_CALL, kRegion1Temperature,
                        liquid_entropy<PointDerivatives>);
}
