// vliq_pt: specific volume of liquid water [m3/kg] at p [bar] and T [K] by
// region 1: v = R·T·C1/16530 with C1 = γ_π (16530 kPa is 165.3 bar).
#include "brimsel/region1.h"
#include "brimsel/state_function.h"
#include "brimsel/water_constants.h"

PLUGIN_EXPORT int vliq_pt(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return state_function(
      "vliq", PROPERTY_CALL, [](double p, double T, int order) {
        const Bases bases =
            region1_bases(p, reduce_temperature(kRegion1Temperature, T, order));
        const PointDerivatives C1 =
            table_sum<PointDerivatives, Region1GammaPi>(kRegion1, bases, order);
        const double RT = R * T;
        PointDerivatives v;
        v.value = RT * C1.value / 16530;
        if (order >= 1) {
          v.p = RT * C1.p / 16530;
          v.T = RT * C1.T / 16530 + R * C1.value / 16530;
        }
        if (order >= 2) {
          v.pp = RT * C1.pp / 16530;
          v.pT = RT * C1.pT / 16530 + R * C1.p / 16530;
          v.TT = RT * C1.TT / 16530 + 2 * R * C1.T / 16530;
        }
        return v;
      });
}
