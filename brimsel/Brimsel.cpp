// Brimsel's instance block: xcreate allocates a BrimselData and reads no
// file. libinit and xfree come from the shared frame.
#include "brimsel/brimsel_data.h"
#include "frame/entry_points.h"

PLUGIN_EXPORT void xcreate(void** data) {
  frame::allocate_block<brimsel::BrimselData>(data, "Brimsel");
}
