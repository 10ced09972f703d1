/*
 * Writes a test mixture's component file (one generated name per ID) and its interaction-parameter
 * file, then builds the instance from the shared plugin, which is created on first use and kept
 * for the whole binary.
 */
#include "corvane_mixture.h"

#include <sstream>

namespace corvane_test {

const host::Plugin& corvane_plugin() {
  static const host::Plugin plugin(CORVANE_LIBRARY);
  return plugin;
}

// directory_ is declared first, so it exists before write_files runs inside instance_'s
// initialiser, and the files are written before the instance is created.
CorvaneMixture::CorvaneMixture(const std::vector<int>& ids,
                               const std::vector<double>& aij)
    : directory_(), instance_(write_files(directory_, ids, aij)) {}

const host::Plugin& CorvaneMixture::write_files(
    const test_support::ScopedWorkingDirectory& directory,
    const std::vector<int>& ids, const std::vector<double>& aij) {
  std::ostringstream components;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    components << "compound" << i << ' ' << ids[i] << '\n';
  }
  directory.write("CorvaneID.txt", components.str());
  std::ostringstream pairs;
  // Seventeen digits let each parameter be read back as the same double.
  pairs.precision(17);
  for (std::size_t k = 0; k < aij.size(); ++k) pairs << "pair" << k << ' ' << aij[k] << '\n';
  directory.write("Corvaneaij.txt", pairs.str());
  return corvane_plugin();
}

}  // namespace corvane_test
