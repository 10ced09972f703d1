#include "compounds/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace compounds {

#ifdef _WIN32

// Opening a named pipe or a device does not wait on Windows; _fstat tells a
// disk file from a pipe or a character device.
std::FILE* open_regular_file(const char* name) {
  const int descriptor = _open(name, _O_RDONLY | _O_NOINHERIT);
  if (descriptor < 0) return nullptr;
  struct _stat64 status;
  if (_fstat64(descriptor, &status) != 0 ||
      (status.st_mode & _S_IFMT) != _S_IFREG) {
    _close(descriptor);
    return nullptr;
  }
  std::FILE* file = _fdopen(descriptor, "r");
  if (file == nullptr) _close(descriptor);
  return file;
}

#else

// O_NONBLOCK makes the open of a FIFO return at once instead of waiting for
// a writer. It stays set for the reading: a regular file ignores it.
std::FILE* open_regular_file(const char* name) {
  const int descriptor =
      open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return nullptr;
  }
  std::FILE* file = fdopen(descriptor, "r");
  if (file == nullptr) close(descriptor);
  return file;
}

#endif

}  // namespace compounds
