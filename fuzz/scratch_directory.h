// The fuzz targets write the data files that a library reads from its working
// directory; they do so in a fresh temporary directory, never in the tree.
#pragma once

#include <cstddef>

namespace fuzz {

// Creates a fresh directory under $TMPDIR (or /dev/shm, or /tmp) and makes it
// the working directory of the process; ends the process when it cannot.
// Called from LLVMFuzzerInitialize with its arguments: the fuzzer's relative
// corpus and input paths are made absolute first, as libFuzzer opens them
// only afterwards.
void enter_scratch_directory(int* argc, char*** argv);

// Writes `size` bytes to file `name` in the working directory, replacing it.
void write_file(const char* name, const void* bytes, std::size_t size);

}  // namespace fuzz
