#include "fuzz/scratch_directory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace fuzz {
namespace {

constexpr char kArtifactPrefix[] = "-artifact_prefix=";
constexpr char kExactArtifactPath[] = "-exact_artifact_path=";

// $TMPDIR when set; otherwise the memory file system when there is one, as
// every input rewrites the data files, then /tmp.
std::string base_directory() {
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir != nullptr && *tmpdir != '\0') return tmpdir;
  if (access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return "/tmp";
}

std::string scratch_path;
std::vector<std::string>* argument_strings;
std::vector<char*>* argument_array;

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

void enter_scratch_directory() {
  std::string pattern = base_directory() + "/thermo-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
    std::perror("thermo fuzz: scratch directory");
    std::exit(1);
  }
  scratch_path = pattern;
  std::atexit(remove_scratch_directory);
}

bool starts_with(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// `path` relative to `cwd` made absolute; an absolute one unchanged.
std::string absolute(const std::string& cwd, const std::string& path) {
  return path.empty() || path[0] == '/' ? path : cwd + "/" + path;
}

// An argument as it must read after the change of directory: a path flag
// with its path made absolute, any other flag unchanged, anything else (a
// corpus directory or an input file) made absolute.
std::string absolute_argument(const std::string& cwd,
                              const std::string& argument) {
  for (const char* flag : {kArtifactPrefix, kExactArtifactPath}) {
    if (starts_with(argument, flag)) {
      return flag + absolute(cwd, argument.substr(std::strlen(flag)));
    }
  }
  if (argument[0] == '-') return argument;
  return absolute(cwd, argument);
}

}  // namespace

void prepare_arguments(int* argc, char*** argv) {
  char* cwd = getcwd(nullptr, 0);
  if (cwd == nullptr) {
    std::perror("thermo fuzz: working directory");
    std::exit(1);
  }
  // The new strings and array live until the process ends: created on the
  // heap, never destroyed and held by global pointers, so that they are still
  // reachable (no leak) when LeakSanitizer looks at exit.
  argument_strings = new std::vector<std::string>;
  argument_array = new std::vector<char*>;
  std::vector<std::string>& strings = *argument_strings;
  std::vector<char*>& arguments = *argument_array;
  strings.reserve(*argc + 1);  // no reallocation: `arguments` points into it
  arguments.push_back((*argv)[0]);
  bool has_artifact_prefix = false;
  for (int i = 1; i < *argc; ++i) {
    const std::string argument = (*argv)[i];
    has_artifact_prefix =
        has_artifact_prefix || starts_with(argument, kArtifactPrefix);
    strings.push_back(absolute_argument(cwd, argument));
  }
  // libFuzzer's default, "./", would be the scratch directory by then.
  if (!has_artifact_prefix) {
    strings.push_back(std::string(kArtifactPrefix) + cwd + "/");
  }
  std::free(cwd);
  for (std::string& argument : strings) arguments.push_back(argument.data());
  *argc = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  *argv = arguments.data();
}

void write_file(const char* name, const void* bytes, std::size_t size) {
  if (scratch_path.empty()) enter_scratch_directory();
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr || std::fwrite(bytes, 1, size, file) != size ||
      std::fclose(file) != 0) {
    std::perror(name);
    std::exit(1);
  }
}

}  // namespace fuzz
