#include <cstdlib>

#include "frame/entry_points.h"

// Releases the block that the host's slot holds and clears the slot.
PLUGIN_EXPORT void xfree(void** data) {
  if (data == nullptr) return;
  std::free(*data);
  *data = nullptr;
}
