// BrimselData: the instance block of the water library. The property
// functions need no instance data; the block exists only so that the host
// holds a non-null `data` for each instance.
#pragma once

#include <cstdint>

namespace brimsel {

struct BrimselData {
  std::int32_t unused;
};

}  // namespace brimsel
