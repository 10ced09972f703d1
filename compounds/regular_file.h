// Opening a data file of the working directory (a component file,
// "Corvaneaij.txt") for reading, only when it is a regular file. Anything
// else of that name (FIFO, device, socket, directory) reads as a missing
// file, and opening never waits: a FIFO without a writer would block a plain
// open forever, and /dev/zero would never end.
#pragma once

#include <cstdio>

namespace compounds {

// The file `name` opened for reading as std::fopen(name, "r") opens it, or
// null when it cannot be opened or is not a regular file. The caller closes
// it with std::fclose.
std::FILE* open_regular_file(const char* name);

}  // namespace compounds
