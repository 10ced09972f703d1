// stit_px: specific entropy of wet steam [kJ/(kg K)] at p [bar] and vapour
// quality x: x·s″ + (1 − x)·s′ with s′ of region 1 and s″ of region 2, both
// at Ts(p).
#include "brimsel/wet_steam.h"

PLUGIN_EXPORT int stit_px(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return wet_steam_function("stit", PROPERTY_CALL,
                            liquid_entropy<LineDerivatives>,
                            steam_entropy<LineDerivatives>);
}
