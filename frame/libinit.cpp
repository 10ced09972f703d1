#include <cstring>

#include "frame/entry_points.h"

// Accepts any interface version above 0; refuses older hosts with a
// length-prefixed text in the host's buffer (at least 37 bytes).
PLUGIN_EXPORT int libinit(const char* /*unused*/, int version, char* message) {
  if (version > 0) return 0;
  static const char kRefusal[] = "Client is too old for this Library.";
  const std::size_t length = sizeof kRefusal - 1;
  std::memcpy(message + 1, kRefusal, length + 1);
  message[0] = static_cast<char>(length);
  return 1;
}
