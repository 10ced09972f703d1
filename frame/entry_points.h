// The entry points that every library exports besides its property
// functions. libinit and xfree are the same everywhere; each library defines
// its own xcreate and querylibrary.
#pragma once

#include <cstdlib>

#include "frame/contract.h"
#include "frame/plugin_api.h"

PLUGIN_EXPORT int libinit(const char* unused, int version, char* message);
PLUGIN_EXPORT void xcreate(void** data);
PLUGIN_EXPORT void xfree(void** data);
PLUGIN_EXPORT int querylibrary(int type, int kind, int* intvalue,
                               const char** strvalue);

namespace frame {

// Allocates a zero-filled block for the host's slot and stores its address
// there at once; a failed allocation ends the process, reported with `unit`.
template <class Block>
Block& allocate_block(void** data, const char* unit) {
  *data = std::calloc(1, sizeof(Block));
  FRAME_REQUIRE(*data != NULL, unit);
  return *static_cast<Block*>(*data);
}

}  // namespace frame
