// What every mixture-library instance block records about its component list,
// so that the frame can refuse calls the block cannot answer.
#pragma once

namespace frame {

// Slots of every per-compound vector of a mixture instance block.
inline constexpr int kMaxComponents = 18;

struct MixtureInstance {
  int component_count;      // n of the component file, 0 to 18
  int unknown_compound_id;  // first listed ID the database lacks, 0 if none
};

}  // namespace frame
