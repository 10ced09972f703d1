// Building a mixture library's instance block from the component file.
#pragma once

#include "compounds/component_file.h"
#include "frame/entry_points.h"

namespace compounds {

// Allocates the block for the host's slot, reads `component_file` and copies
// each listed compound's database row into its slot with
// copy(row, slot, block). A slot whose compound the database lacks keeps the
// zeros of the fresh block; the block records the ID, and the frame then
// refuses every property call of the instance.
template <class Block, class Copy>
Block& create_mixture_block(void** data, const char* unit,
                            const char* component_file, Copy copy) {
  Block& block = frame::allocate_block<Block>(data, unit);
  const MixtureComponents components = load_components(component_file);
  block.instance = components.instance;
  for (int i = 0; i < components.instance.component_count; ++i) {
    if (components.rows[i] != nullptr) copy(*components.rows[i], i, block);
  }
  return block;
}

}  // namespace compounds
