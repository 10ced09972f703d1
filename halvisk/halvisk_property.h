// Defines a Halvisk property export that belongs to no component slot: the
// mixture frame around `compute`, with the export's own name as the source
// unit that its contract assertions report.
#pragma once

#include "frame/mixture_frame.h"
#include "halvisk/halvisk_data.h"

#define HALVISK_PROPERTY(name, compute)                                       \
  PLUGIN_EXPORT int name(PROPERTY_PARAMETERS) {                               \
    return frame::mixture_property<halvisk::HalviskData>(                     \
        #name, PROPERTY_CALL, frame::kNoSlot, compute);                       \
  }
