// The real Corvane library, loaded once by the stand-in host.
#pragma once

#include "host/plugin.h"

namespace foundation_test {

inline const host::Plugin& corvane() {
  static const host::Plugin plugin(CORVANE_LIBRARY);
  return plugin;
}

}  // namespace foundation_test
