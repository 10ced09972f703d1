// svap_pt: specific entropy of steam [kJ/(kg K)] at p [bar] and T [K] by
// region 2.
#include "brimsel/region2.h"
#include "brimsel/state_function.h"

PLUGIN_EXPORT int svap_pt(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return state_function("svap", PROPERTY_CALL, kRegion2Temperature,
                        steam_entropy<PointDerivatives>);
}
