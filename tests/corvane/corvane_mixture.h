// A Corvane instance for a test: writes the component file and the
// interaction-parameter file into a fresh working directory and creates the
// instance from them through the stand-in host.
#pragma once

#include <string>
#include <vector>

#include "host/plugin.h"
#include "temp_directory.h"

namespace corvane_test {

// The library, loaded once per test binary.
const host::Plugin& corvane_plugin();

// Compound IDs of the database.
inline constexpr int kMethane = 1;
inline constexpr int kEthane = 2;
inline constexpr int kPropane = 3;
inline constexpr int kEthanol = 1102;
inline constexpr int kWater = 1921;

class CorvaneMixture {
 public:
  // `ids` in slot order; `aij` the upper triangle row by row (pairs 01, 02,
  // .., 12, ..), all 0 when empty.
  explicit CorvaneMixture(const std::vector<int>& ids,
                          const std::vector<double>& aij = {});

  const void* data() const { return instance_.data(); }
  host::Evaluation evaluate(const std::string& function, int derivrequest,
                            const std::vector<double>& x) const {
    return instance_.evaluate(function, derivrequest, x);
  }

 private:
  static const host::Plugin& write_files(
      const test_support::ScopedWorkingDirectory& directory,
      const std::vector<int>& ids, const std::vector<double>& aij);

  test_support::ScopedWorkingDirectory directory_;
  host::Instance instance_;
};

}  // namespace corvane_test
