// vvap_pt: specific volume of steam [m3/kg] at p [bar] and T [K] by region 2:
// v = 0.01 R·T·(1 + C2)/p with C2 = π·γ^r_π; the ideal-gas part gives the 1
// and 0.01 converts bar to kPa.
#include "brimsel/region2.h"
#include "brimsel/state_function.h"
#include "brimsel/water_constants.h"

PLUGIN_EXPORT int vvap_pt(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return state_function(
      "vvap", PROPERTY_CALL, [](double p, double T, int order) {
        const Bases bases = region2_residual_bases(
            p, reduce_temperature(kRegion2Temperature, T, order));
        const PointDerivatives C2 =
            table_sum<PointDerivatives, Region2PiGammaPi>(kRegion2Residual,
                                                          bases, order);
        const double one_plus_C2 = 1 + C2.value;
        const double p2 = p * p;
        PointDerivatives v;
        v.value = R001 * T * one_plus_C2 / p;
        if (order >= 1) {
          v.p = R001 * T * C2.p / p - R001 * T * one_plus_C2 / p2;
          v.T = R001 * T * C2.T / p + R001 * one_plus_C2 / p;
        }
        if (order >= 2) {
          v.pp = R001 * T * C2.pp / p - 2 * R001 * T * C2.p / p2 +
                 R002 * T * one_plus_C2 / (p2 * p);
          v.pT = R001 * C2.p / p + R001 * T * C2.pT / p -
                 R001 * one_plus_C2 / p2 - R001 * T * C2.T / p2;
          v.TT = R001 * T * C2.TT / p + 2 * R001 * C2.T / p;
        }
        return v;
      });
}
