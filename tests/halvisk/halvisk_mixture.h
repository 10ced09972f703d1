// The Halvisk library, loaded once, and one instance of it created in a fresh
// working directory from a list of compound IDs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/plugin.h"
#include "temp_directory.h"

namespace halvisk_test {

// Gas constant of the library, J/(mol K).
inline constexpr double R = 8.314472;

inline const host::Plugin& halvisk() {
  static const host::Plugin plugin(HALVISK_LIBRARY);
  return plugin;
}

// "HalviskID.txt" with one label-ID pair per compound, ended by ID 0.
inline std::string component_file(const std::vector<int>& ids) {
  std::string text;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    text += "c" + std::to_string(i + 1) + " " + std::to_string(ids[i]) + "\n";
  }
  return text + "end 0\n";
}

class Mixture {
 public:
  explicit Mixture(const std::vector<int>& ids)
      : Mixture(component_file(ids)) {}
  explicit Mixture(const std::string& file_text) {
    directory_.write("HalviskID.txt", file_text);
    instance_ = std::make_unique<host::Instance>(halvisk());
  }

  const void* data() const { return instance_->data(); }
  host::Evaluation operator()(const std::string& function, int derivrequest,
                              const std::vector<double>& x) const {
    return instance_->evaluate(function, derivrequest, x);
  }

 private:
  test_support::ScopedWorkingDirectory directory_;
  std::unique_ptr<host::Instance> instance_;
};

// Hessian entry (row, column) of an evaluation with `nargs` arguments.
inline double hessian(const host::Evaluation& e, int row, int column) {
  const int nargs = static_cast<int>(e.gradient.size());
  return e.hessian[row * nargs + column];
}

}  // namespace halvisk_test
