#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <stdexcept>

#include "child_process.h"

namespace host_test {
namespace {

// One argument quoted so that the child's C runtime reads it back unchanged:
// in double quotes, with the backslashes before a quote (and before the
// closing quote) doubled and each quote escaped.
std::string quoted(const std::string& argument) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + '"';
}

// A temporary file that the child inherits as one of its standard streams;
// the system deletes it when the last handle is closed.
class TemporaryFile {
 public:
  TemporaryFile() {
    char directory[MAX_PATH + 1];
    char path[MAX_PATH + 1];
    if (GetTempPathA(sizeof directory, directory) == 0 ||
        GetTempFileNameA(directory, "out", 0, path) == 0) {
      throw std::runtime_error("cannot name a temporary file");
    }
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    handle_ = CreateFileA(
        path, GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
        CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
        nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
      throw std::runtime_error("cannot create a temporary file");
    }
  }
  ~TemporaryFile() { CloseHandle(handle_); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  HANDLE handle() const { return handle_; }

  // Everything written to the file, with "\r\n" read as "\n".
  std::string text() const {
    SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
    std::string text;
    char block[4096];
    DWORD n = 0;
    while (ReadFile(handle_, block, sizeof block, &n, nullptr) && n > 0) {
      for (DWORD i = 0; i < n; ++i) {
        if (block[i] != '\r') text += block[i];
      }
    }
    return text;
  }

 private:
  HANDLE handle_;
};

}  // namespace

ProcessOutcome run_process(const std::string& program,
                           const std::vector<std::string>& arguments) {
  std::string command_line = quoted(program);
  for (const std::string& argument : arguments) {
    command_line += ' ' + quoted(argument);
  }
  const TemporaryFile out;
  const TemporaryFile err;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out.handle();
  startup.hStdError = err.handle();
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr,
                      TRUE, 0, nullptr, nullptr, &startup, &process)) {
    throw std::runtime_error("cannot start " + program + ": error " +
                             std::to_string(GetLastError()));
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ProcessOutcome{static_cast<int>(exit_code), out.text(), err.text()};
}

}  // namespace host_test
