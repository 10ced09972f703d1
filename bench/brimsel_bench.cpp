// Brimsel's nine functions at derivrequest 0, 1 and 2: liquid water at
// 30 bar and 300 K, steam at 10 bar and 500 K, the saturation line and wet
// steam (quality 0.3) at 10 bar. Named "<function>/derivrequest:<d>": the
// water functions have no component count.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/plugin.h"
#include "property_bench.h"

namespace {

struct Case {
  const char* function;
  std::vector<double> x;
};

const Case kCases[] = {
    {"Tsat_p", {10}},       {"Hliq_pt", {30, 300}}, {"sliq_pt", {30, 300}},
    {"vliq_pt", {30, 300}}, {"Hvap_pt", {10, 500}}, {"svap_pt", {10, 500}},
    {"vvap_pt", {10, 500}}, {"Htit_px", {10, 0.3}}, {"stit_px", {10, 0.3}},
};

}  // namespace

int main(int argc, char** argv) {
  const host::Plugin plugin(BRIMSEL_LIBRARY);
  const host::Instance instance(plugin);
  for (const Case& c : kCases) {
    const PropertyFunction function = plugin.function(c.function);
    for (int derivrequest : {0, 1, 2}) {
      const std::string name = std::string(c.function) +
                               "/derivrequest:" + std::to_string(derivrequest);
      benchmark::RegisterBenchmark(
          name.c_str(),
          [&instance, function, derivrequest, &c](benchmark::State& state) {
            property_bench::time_property(state, function, instance.data(),
                                          derivrequest, c.x);
          });
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
