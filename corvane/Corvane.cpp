// Corvane's instance block: xcreate reads the component file and the
// interaction-parameter file and copies the listed compounds' data.
#include <cstdio>

#include "compounds/mixture_block.h"
#include "compounds/regular_file.h"
#include "corvane/corvane_data.h"
#include "frame/entry_points.h"

namespace corvane {
namespace {

constexpr int kMaxPairs = kSlots * (kSlots - 1) / 2;

// Reads `count` interaction parameters, one per label-value pair. Values that
// cannot be read (missing file or not a regular one, too few pairs) stay 0.
void read_interaction_file(int count, double* values) {
  for (int k = 0; k < count; ++k) values[k] = 0.0;
  if (count == 0) return;
  std::FILE* file = compounds::open_regular_file(kInteractionFile);
  if (file == nullptr) return;
  for (int k = 0; k < count; ++k) {
    if (std::fscanf(file, "%*s %lf", &values[k]) == EOF) break;
  }
  std::fclose(file);
}

void copy_compound(const compounds::CompoundRecord& row, int i,
                   CorvaneData& block) {
  block.Tcritical[i] = row.Tcritical;
  block.Pcritical[i] = row.Pcritical * 1e-5;
  block.Acentric[i] = row.Acentric;
  block.IGCpRPPA[i] = row.IGCpRPPA;
  block.IGCpRPPB[i] = row.IGCpRPPB;
  block.IGCpRPPC[i] = row.IGCpRPPC;
  block.IGCpRPPD[i] = row.IGCpRPPD;
  block.IGCpRPPE[i] = row.IGCpRPPE;
  block.IGHf[i] = row.IGHf;
  block.IGSo[i] = row.IGSo;
}

}  // namespace
}  // namespace corvane

PLUGIN_EXPORT void xcreate(void** data) {
  using namespace corvane;
  CorvaneData& block = compounds::create_mixture_block<CorvaneData>(
      data, "Corvane", kComponentFile, copy_compound);
  const int n = block.instance.component_count;

  double pairs[kMaxPairs];
  read_interaction_file(n * (n - 1) / 2, pairs);
  int k = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      block.aij[i][j] = block.aij[j][i] = pairs[k++];
    }
    block.aij[i][i] = 0.0;
  }
}
