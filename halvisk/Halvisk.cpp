// Halvisk's instance block: xcreate reads the component file and copies the
// listed compounds' data.
#include "compounds/mixture_block.h"
#include "frame/entry_points.h"
#include "halvisk/halvisk_data.h"

namespace halvisk {
namespace {

// Copies one database row into slot i of the block, one field per per-slot array, and touches no
// other slot; xcreate passes it to create_mixture_block as the copier for the listed compounds.
void copy_compound(const compounds::CompoundRecord& row, int i,
                   HalviskData& block) {
  block.Tcritical[i] = row.Tcritical;
  block.IGCpRPPA[i] = row.IGCpRPPA;
  block.IGCpRPPB[i] = row.IGCpRPPB;
  block.IGCpRPPC[i] = row.IGCpRPPC;
  block.IGCpRPPD[i] = row.IGCpRPPD;
  block.IGCpRPPE[i] = row.IGCpRPPE;
  block.IGHf[i] = row.IGHf;
  block.HVaporizationA[i] = row.HVaporizationA;
  block.HVaporizationB[i] = row.HVaporizationB;
  block.HVaporizationC[i] = row.HVaporizationC;
  block.HVaporizationD[i] = row.HVaporizationD;
  block.HVaporizationE[i] = row.HVaporizationE;
  block.HVaporizationTmax[i] = row.HVaporizationTmax;
  block.IGSo[i] = row.IGSo;
  block.VPressureEN[i] = row.VPressureEN;
  block.VPressureA[i] = row.VPressureA;
  block.VPressureB[i] = row.VPressureB;
  block.VPressureC[i] = row.VPressureC;
  block.VPressureD[i] = row.VPressureD;
  block.VPressureE[i] = row.VPressureE;
  block.COSTLD[i] = row.COSTLD;
  block.SRKacentric[i] = row.SRKacentric;
}

}  // namespace
}  // namespace halvisk

// Builds the instance that the property functions receive as their data pointer; the fuzz harness
// calls it once per input, after the component file has been rewritten, and releases it through
// xfree.
PLUGIN_EXPORT void xcreate(void** data) {
  using namespace halvisk;
  compounds::create_mixture_block<HalviskData>(data, "Halvisk", kComponentFile,
                                               copy_compound);
}
