// The component file ("CorvaneID.txt", "HalviskID.txt"): pairs of a label and
// an integer compound ID in the working directory; the position of a pair is
// the compound's component slot.
#pragma once

#include "compounds/compound_database.h"
#include "frame/mixture_instance.h"

namespace compounds {

struct ComponentList {
  int ids[frame::kMaxComponents];  // 0 where nothing was read
  int count;  // IDs before the first 0; 18 when none is 0
};

// Reads the file afresh. A file that cannot be opened or is not a regular
// file (see open_regular_file) reads as an empty list.
// Each of the 18 reads skips one label token and converts one integer with
// automatic base (0x hexadecimal, leading 0 octal, else decimal); a read that
// converts nothing leaves its entry 0. An ID beyond the int range saturates
// to INT_MAX or INT_MIN, IDs that no compound has.
ComponentList read_component_file(const char* file_name);

// The listed compounds of a mixture instance: the database row of each slot
// (null for an ID the database does not hold) and what the instance block
// records about the list.
struct MixtureComponents {
  frame::MixtureInstance instance;
  const CompoundRecord* rows[frame::kMaxComponents];  // slots 0 .. n - 1
};

// Reads the component file and finds each listed ID in the database.
MixtureComponents load_components(const char* file_name);

}  // namespace compounds
