#include "fuzz/scratch_directory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <unistd.h>

namespace fuzz {
namespace {

// $TMPDIR when set; otherwise the memory file system when there is one, as
// every input rewrites the data files, then /tmp.
std::string base_directory() {
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir != nullptr && *tmpdir != '\0') return tmpdir;
  if (access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return "/tmp";
}

std::string scratch_path;

// Removes the scratch directory with the files in it when the fuzzer exits.
void remove_scratch_directory() {
  if (DIR* directory = opendir(scratch_path.c_str())) {
    while (const dirent* entry = readdir(directory)) {
      unlink((scratch_path + "/" + entry->d_name).c_str());
    }
    closedir(directory);
  }
  rmdir(scratch_path.c_str());
}

// Rewrites the relative paths among the arguments (those not starting with
// '-') into absolute ones; the new strings live until the process ends.
void make_paths_absolute(int argc, char** argv) {
  char* cwd = getcwd(nullptr, 0);
  if (cwd == nullptr) return;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-' || argv[i][0] == '/') continue;
    argv[i] = strdup((std::string(cwd) + "/" + argv[i]).c_str());
  }
  std::free(cwd);
}

}  // namespace

void enter_scratch_directory(int* argc, char*** argv) {
  make_paths_absolute(*argc, *argv);
  std::string pattern = base_directory() + "/thermo-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
    std::perror("thermo fuzz: scratch directory");
    std::exit(1);
  }
  scratch_path = pattern;
  std::atexit(remove_scratch_directory);
}

void write_file(const char* name, const void* bytes, std::size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr || std::fwrite(bytes, 1, size, file) != size ||
      std::fclose(file) != 0) {
    std::perror(name);
    std::exit(1);
  }
}

}  // namespace fuzz
