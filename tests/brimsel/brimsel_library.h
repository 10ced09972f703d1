// The Brimsel library loaded by the stand-in host, with one instance for the
// tests of a file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/plugin.h"

namespace brimsel_test {

inline const host::Plugin& plugin() {
  static const host::Plugin loaded(BRIMSEL_LIBRARY);
  return loaded;
}

// A test with one Brimsel instance.
class BrimselTest : public ::testing::Test {
 protected:
  host::Evaluation evaluate(const std::string& function, int derivrequest,
                            const std::vector<double>& x) const {
    return instance_.evaluate(function, derivrequest, x);
  }
  const void* data() const { return instance_.data(); }

 private:
  host::Instance instance_{plugin()};
};

}  // namespace brimsel_test
