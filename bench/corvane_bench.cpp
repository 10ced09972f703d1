// Corvane's property functions in the mixture libraries' benchmark table
// (interaction parameter 0.01 for every pair), at 300 K and 10 bar.
#include <fstream>

#include "mixture_bench.h"

namespace {

void write_files(int n) {
  mixture_bench::write_component_file("CorvaneID.txt", n);
  std::ofstream pairs("Corvaneaij.txt");
  for (int k = 0; k < n * (n - 1) / 2; ++k) pairs << "pair" << k << " 0.01\n";
}

}  // namespace

int main(int argc, char** argv) {
  return mixture_bench::run(argc, argv, CORVANE_LIBRARY, "corvane_bench", write_files,
                            300, 10);
}
