/*
 * Creates a uniquely named directory under the system temporary path and makes it the working
 * directory for the object's lifetime. Destruction restores the previous directory and deletes the
 * tree. Each name combines a random_device draw with a process-wide atomic counter, and because
 * create_directory returns false for a path that already exists, a name clash just leads to
 * another attempt.
 */
#include "temp_directory.h"

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>

namespace test_support {
namespace fs = std::filesystem;

namespace {

fs::path fresh_directory() {
  static std::atomic<unsigned> counter{0};
  std::random_device entropy;
  // Up to 100 names are tried before an exception is thrown.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate =
        fs::temp_directory_path() /
        ("thermo-test-" + std::to_string(entropy()) + "-" +
         std::to_string(counter++));
    if (fs::create_directory(candidate)) return candidate;
  }
  throw std::runtime_error("cannot create a temporary directory");
}

}  // namespace

ScopedWorkingDirectory::ScopedWorkingDirectory()
    : previous_(fs::current_path()), path_(fresh_directory()) {
  fs::current_path(path_);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
  std::error_code ignored;
  // Both calls use the error_code overloads, so the destructor never throws. Restoring the
  // previous directory first means the tree being deleted is no longer the working directory.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void ScopedWorkingDirectory::write(const std::string& name,
                                   const std::string& text) const {
  std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
  file << text;
  // A failed open and a failed write both leave the stream failed, so this one check catches
  // either.
  if (!file) throw std::runtime_error("cannot write " + name);
}

void ScopedWorkingDirectory::remove(const std::string& name) const {
  fs::remove(path_ / name);
}

}  // namespace test_support
