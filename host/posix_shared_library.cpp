#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "host/shared_library.h"

namespace host {
namespace {

class PosixSharedLibrary final : public SharedLibrary {
 public:
  explicit PosixSharedLibrary(void* handle) : handle_(handle) {}
  ~PosixSharedLibrary() override { dlclose(handle_); }
  PosixSharedLibrary(const PosixSharedLibrary&) = delete;
  PosixSharedLibrary& operator=(const PosixSharedLibrary&) = delete;

  void* symbol(const char* name) const override { return dlsym(handle_, name); }

 private:
  void* handle_;
};

}  // namespace

// dlopen searches the library path for a name without a slash and never
// looks in the working directory; such a name of a file that is there means
// that file, and "./" makes dlopen take it. Any other name keeps the search.
std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& path) {
  std::error_code unknown;
  const bool in_working_directory =
      path.find('/') == std::string::npos &&
      std::filesystem::exists(path, unknown);
  const std::string file = in_working_directory ? "./" + path : path;
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    throw std::runtime_error("cannot load " + path + ": " +
                             (reason ? reason : "unknown error"));
  }
  return std::make_unique<PosixSharedLibrary>(handle);
}

}  // namespace host
