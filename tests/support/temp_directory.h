// A fresh temporary directory that becomes the working directory for the
// lifetime of the object, so that tests can write the component files that
// the libraries read from the working directory.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

class ScopedWorkingDirectory {
 public:
  ScopedWorkingDirectory();
  ~ScopedWorkingDirectory();
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

  // Writes `text` to file `name` in the directory, replacing it.
  void write(const std::string& name, const std::string& text) const;
  // Removes file `name` if present.
  void remove(const std::string& name) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace test_support
