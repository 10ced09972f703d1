// The fuzz targets write the data files that a library reads from its working
// directory; they do so in a fresh temporary directory, never in the tree.
#pragma once

#include <cstddef>

namespace fuzz {

// Called from LLVMFuzzerInitialize with its arguments, before libFuzzer reads
// them: makes the relative corpus and input paths absolute, and the artifact
// prefix too (the working directory when none is given), so that they still
// name the same places once write_file has entered the scratch directory.
// The program's own path stays as given: libFuzzer forbids changing it, and
// with -jobs or -workers it starts the jobs by that path from the directory
// where it was started, which it never leaves, as it runs no input itself.
void prepare_arguments(int* argc, char*** argv);

// Writes `size` bytes to file `name` in the scratch directory, replacing it.
// The first call creates that directory under $TMPDIR (or /dev/shm, or /tmp)
// and makes it the working directory of the process; it is removed when the
// process exits. Ends the process when it cannot.
void write_file(const char* name, const void* bytes, std::size_t size);

}  // namespace fuzz
