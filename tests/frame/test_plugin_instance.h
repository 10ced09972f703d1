// The test-only plug-in, loaded once, and one instance of it created in a
// fresh working directory from a given component file.
#pragma once

#include <memory>
#include <string>

#include "host/plugin.h"
#include "temp_directory.h"

namespace frame_test {

inline const host::Plugin& test_plugin() {
  static const host::Plugin plugin(FRAME_TEST_PLUGIN);
  return plugin;
}

class TestPluginInstance {
 public:
  // `component_file` is written as "FrameTestID.txt" before xcreate runs.
  explicit TestPluginInstance(const std::string& component_file) {
    directory_.write("FrameTestID.txt", component_file);
    instance_ = std::make_unique<host::Instance>(test_plugin());
  }

  const void* data() const { return instance_->data(); }
  PropertyFunction function(const std::string& name) const {
    return test_plugin().function(name);
  }

 private:
  test_support::ScopedWorkingDirectory directory_;
  std::unique_ptr<host::Instance> instance_;
};

// A component file listing 18 known compounds, so that every argument count
// up to 20 belongs to the instance.
inline const char kEighteenCompounds[] =
    "a 1 b 2 c 3 d 4 e 5 f 7 g 8 h 9 i 11 j 12 k 13 l 14 m 15 n 17 o 18 "
    "p 19 q 20 r 21";

}  // namespace frame_test
