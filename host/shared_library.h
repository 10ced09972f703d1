// Loads a plug-in library by path and resolves its exports by name. One
// implementation per platform stands behind this interface.
#pragma once

#include <memory>
#include <string>

namespace host {

class SharedLibrary {
 public:
  virtual ~SharedLibrary() = default;
  // The address of export `name`, or null when the library lacks it.
  virtual void* symbol(const char* name) const = 0;

  // Loads the library at `path`; throws std::runtime_error when it cannot.
  // A relative path that names an existing file is that file in the working
  // directory, also when it has no directory part (where the system's loader
  // would otherwise search its own directories for it); a path that names
  // no file there is left to the loader's search.
  static std::unique_ptr<SharedLibrary> open(const std::string& path);
};

}  // namespace host
