// Counts the heap allocations (malloc, calloc, realloc, and so operator new)
// that any code of the test process makes while counting is on, the property
// libraries it has loaded included. Link the `allocation_counter` library
// only into a test binary of its own: on Linux it replaces the C allocation
// functions of the whole process; on Windows it redirects the import-table
// entries of the test binary and of each DLL named to count_allocations_in.
#pragma once

#include <cstddef>

namespace test_support {

// False where no count can be taken: AddressSanitizer brings its own
// allocator, which the replacements would bypass.
bool allocations_countable();

// Makes the allocations of the loaded library `module_name` ("Corvane.dll")
// count too; false when no such library is loaded. Needed on Windows only,
// where each module calls the C runtime through its own import table;
// elsewhere it does nothing and returns true.
bool count_allocations_in(const char* module_name);

// Starts counting from 0; stop_counting_allocations returns the count.
void start_counting_allocations();
std::size_t stop_counting_allocations();

// Whether an allocation made by the test binary itself while counting is
// counted: the check that counting works in a binary at all.
bool counts_a_probe_allocation();

}  // namespace test_support
