// Halvisk's property functions in the mixture libraries' benchmark table, at
// 150 K and 1 bar, where every listed compound is below its critical
// temperature and inside the range of its heat-of-vaporisation correlation.
#include "mixture_bench.h"

namespace {

void write_files(int n) { mixture_bench::write_component_file("HalviskID.txt", n); }

}  // namespace

int main(int argc, char** argv) {
  return mixture_bench::run(argc, argv, HALVISK_LIBRARY, "halvisk_bench", write_files,
                            150, 1);
}
