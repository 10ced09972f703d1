// The benchmark table of the mixture libraries: rho, h, s and the first
// fugacity of each phase, at derivrequest 0, 1 and 2, for mixtures of the
// first 2, 5 and 18 compounds of the database in equal mole fractions.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/plugin.h"
#include "property_bench.h"

namespace mixture_bench {

// Compound IDs of the first 18 rows of the database.
inline const int kCompoundIds[] = {1,  2,  3,  4,  5,  7,  8,  9,  11,
                                   12, 13, 14, 15, 17, 18, 19, 20, 21};

// Writes `file_name` listing the first `n` compounds, in the working
// directory.
inline void write_component_file(const char* file_name, int n) {
  std::ofstream components(file_name);
  for (int i = 0; i < n; ++i) components << "compound" << i << ' ' << kCompoundIds[i] << '\n';
}

// Runs the table for the library at `library`, in a working directory of its
// own under the system's temporary directory; `write_files(n)` writes the
// files of an n-component instance there. T [K] and P [bar] are the state.
inline int run(int argc, char** argv, const char* library,
               const char* directory_name, void (*write_files)(int n), double T,
               double P) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / directory_name;
  std::filesystem::create_directories(directory);
  std::filesystem::current_path(directory);

  const host::Plugin plugin(library);
  std::vector<std::unique_ptr<host::Instance>> instances;
  for (int n : {2, 5, 18}) {
    write_files(n);
    instances.push_back(std::make_unique<host::Instance>(plugin));
    std::vector<double> x = {T, P};
    for (int i = 0; i < n; ++i) x.push_back(1.0 / n);
    for (const char* function :
         {"rho_vap", "rho_liq", "h_vap", "h_liq", "s_vap", "s_liq", "f1_vap", "f1_liq"}) {
      property_bench::register_property(plugin, instances.back()->data(), function, x);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace mixture_bench
