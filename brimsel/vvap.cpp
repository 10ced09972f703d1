// vvap_pt: specific volume of steam [m3/kg] at p [bar] and T [K] by region 2:
// v = 0.01 R·T·(1 + C2)/p with C2 = π·γ^r_π; the ideal-gas part gives the 1
// and 0.01 converts bar to kPa. Where π = p/10 is subnormal (p below
// 2.2e-307 bar) C2/p is summed as it stands instead.
#include "brimsel/region2.h"
#include "brimsel/state_function.h"
#include "brimsel/water_constants.h"

namespace {

using brimsel::PointDerivatives;

// v and its derivatives from C2 and its derivatives, divided by p as the
// formula stands.
PointDerivatives volume_from_C2(double p, double T, const PointDerivatives& C2,
                                int order) {
  using brimsel::R001;
  using brimsel::R002;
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
    v.pT = R001 * C2.p / p + R001 * T * C2.pT / p - R001 * one_plus_C2 / p2 -
           R001 * T * C2.T / p2;
    v.TT = R001 * T * C2.TT / p + 2 * R001 * C2.T / p;
  }
  return v;
}

// v = 0.01 R·T/p + 0.01 R·T·D and its derivatives from D = C2/p = 0.1·γ^r_π
// and its derivatives. Where π is subnormal, C2 and its T-derivatives keep
// only the few digits of π, which dividing by p cannot restore; D has no
// factor π. The ideal-gas terms 0.01 R·T/p, −0.01 R·T/p² and 0.02 R·T/p³ are
// divided by p one factor at a time, so that each overflows only where the
// exact entry it dominates leaves the range of doubles.
PointDerivatives volume_from_C2_per_p(double p, double T,
                                      const PointDerivatives& D, int order) {
  using brimsel::R001;
  using brimsel::R002;
  PointDerivatives v;
  v.value = R001 * T * D.value + R001 * T / p;
  if (order >= 1) {
    v.p = R001 * T * D.p - R001 * T / p / p;
    v.T = R001 * T * D.T + R001 * D.value + R001 / p;
  }
  if (order >= 2) {
    v.pp = R001 * T * D.pp + R002 * T / p / p / p;
    v.pT = R001 * T * D.pT + R001 * D.p - R001 / p / p;
    v.TT = R001 * T * D.TT + R002 * D.T;
  }
  return v;
}

}  // namespace

PLUGIN_EXPORT int vvap_pt(PROPERTY_PARAMETERS) {
  using namespace brimsel;
  return state_function(
      "vvap", PROPERTY_CALL, [](double p, double T, int order) {
        const Bases bases = region2_residual_bases(
            p, reduce_temperature(kRegion2Temperature, T, order));
        if (bases.alpha_tiny) {
          return volume_from_C2_per_p(
              p, T,
              kRegion2PiPerBar * table_sum<PointDerivatives, Region2GammaPi>(
                                     kRegion2Residual, bases, order),
              order);
        }
        return volume_from_C2(
            p, T,
            table_sum<PointDerivatives, Region2PiGammaPi>(kRegion2Residual,
                                                          bases, order),
            order);
      });
}
