// vvap_pt: specific volume of steam [m3/kg] at p [bar] and T [K] by region 2:
// v = 0.01 R·T·(1 + C2)/p with C2 = π·γ^r_π; the ideal-gas part gives the 1
// and 0.01 converts bar to kPa. It is evaluated as 0.01 R·T/p + 0.01 R·T·D
// with D = C2/p = 0.1·γ^r_π summed as it stands, at every p.
#include "brimsel/region2.h"
#include "brimsel/state_function.h"
#include "brimsel/water_constants.h"

namespace {

using brimsel::PointDerivatives;

// v = 0.01 R·T/p + 0.01 R·T·D and its derivatives from D = C2/p = 0.1·γ^r_π
// and its derivatives. D has no factor π: where π is subnormal, C2 and its
// T-derivatives would keep only the few digits of π, which dividing by p
// cannot restore. D and its derivatives stay finite as p goes to 0, so the
// ideal-gas terms 0.01 R·T/p, −0.01 R·T/p², 0.02 R·T/p³, 0.01 R/p and
// −0.01 R/p² alone go beyond the range of doubles there, and with them the
// entries that they dominate, with their signs; dividing (1 + C2) and C2's
// derivatives by p, p² and p³ instead overflows terms of opposite signs,
// whose sum is NaN. The ideal-gas terms are divided by p one factor at a
// time, so that each overflows only where the exact entry it dominates
// leaves the range of doubles.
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
        Bases bases = region2_residual_bases(
            p, reduce_temperature(kRegion2Temperature, T, order));
        // The terms of D's second p-derivative reach π^(I−3), for I = 1 π^−2,
        // which overflows below π = 7.5e-155, not only where π is subnormal.
        // Their zero factors (the derivatives of π^0 and π^1 past their last
        // non-zero order) are taken as 0 at every p, as for a tiny π.
        bases.alpha_tiny = true;
        return volume_from_C2_per_p(
            p, T,
            kRegion2PiPerBar * table_sum<PointDerivatives, Region2GammaPi>(
                                   kRegion2Residual, bases, order),
            order);
      });
}
