#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/shared_library.h"

namespace host {
namespace {

class WindowsSharedLibrary final : public SharedLibrary {
 public:
  explicit WindowsSharedLibrary(HMODULE module) : module_(module) {}
  ~WindowsSharedLibrary() override { FreeLibrary(module_); }
  WindowsSharedLibrary(const WindowsSharedLibrary&) = delete;
  WindowsSharedLibrary& operator=(const WindowsSharedLibrary&) = delete;

  void* symbol(const char* name) const override {
    return reinterpret_cast<void*>(GetProcAddress(module_, name));
  }

 private:
  HMODULE module_;
};

std::string system_message(DWORD code) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
          FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length > 0 ? std::string(text, length)
                                   : "error " + std::to_string(code);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
    message.pop_back();
  return message;
}

}  // namespace

// LoadLibraryA searches for a relative path, with or without a directory
// part: the program's directory and the system directories come before the
// working directory. A relative path of a file that exists in the working
// directory means that file, as on the command line of any other program;
// its absolute path makes LoadLibraryA take it. Any other path keeps the
// search. Under Wine an absolute Unix path, as the tests pass, names the
// same file as on the build machine.
std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& path) {
  const std::filesystem::path given(path);
  std::error_code unknown;
  std::string file = path;
  if (!given.is_absolute() && std::filesystem::exists(given, unknown)) {
    const std::filesystem::path absolute =
        std::filesystem::absolute(given, unknown);
    if (!unknown) file = absolute.string();
  }
  const HMODULE module = LoadLibraryA(file.c_str());
  if (module == nullptr) {
    throw std::runtime_error("cannot load " + path + ": " +
                             system_message(GetLastError()));
  }
  return std::make_unique<WindowsSharedLibrary>(module);
}

}  // namespace host
