// Times property functions of any library through the stand-in host: one
// benchmark per function, derivrequest and argument vector, named
// "<function>/derivrequest:<d>/n:<count>" where count is the number of
// arguments beyond T and P (the mixture's components).
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/plugin.h"

namespace property_bench {

// A failed call stops its benchmark with an error instead of timing it.
inline int refuse(int, int, char*, void*) { return 1; }

// Calls `function` repeatedly with instance `data` at `x`.
inline void time_property(benchmark::State& state, PropertyFunction function,
                          const void* data, int derivrequest,
                          const std::vector<double>& x) {
  const int nargs = static_cast<int>(x.size());
  std::vector<double> gradient(x.size());
  std::vector<double> hessian(x.size() * x.size());
  double value = 0;
  for (auto _ : state) {
    const int status = function(data, derivrequest, nargs, x.data(), &value,
                                gradient.data(), hessian.data(), &refuse, nullptr);
    if (status != 0) {
      state.SkipWithError("the property call failed");
      break;
    }
    benchmark::DoNotOptimize(value);
    benchmark::ClobberMemory();
  }
}

// Registers `function` of `plugin` at `x` for every derivrequest in
// `derivrequests`. `data` must outlive the benchmark run.
inline void register_property(const host::Plugin& plugin, const void* data,
                              const std::string& function,
                              const std::vector<double>& x,
                              const std::vector<int>& derivrequests = {0, 1, 2}) {
  const PropertyFunction property = plugin.function(function);
  const std::string count = std::to_string(x.size() - 2);
  for (int derivrequest : derivrequests) {
    const std::string name = function + "/derivrequest:" +
                             std::to_string(derivrequest) + "/n:" + count;
    benchmark::RegisterBenchmark(
        name.c_str(), [=](benchmark::State& state) {
          time_property(state, property, data, derivrequest, x);
        });
  }
}

}  // namespace property_bench
