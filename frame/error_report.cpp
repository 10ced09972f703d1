#include <cstdio>
#include <cstring>

#include "frame/property_frame.h"

namespace frame {

int report(const Call& call, const Failure& failure) {
  // Byte 0 holds the length, bytes 1..L the text, byte L + 1 a zero byte.
  char buffer[1 + 255 + 1];
  const int written = std::snprintf(buffer + 1, sizeof buffer - 1,
                                    failure.pattern, failure.first,
                                    failure.second);
  const int length = written < 0 ? 0 : (written > 255 ? 255 : written);
  buffer[1 + length] = '\0';
  buffer[0] = static_cast<char>(static_cast<unsigned char>(length));
  return call.errorcallback(1, failure.code, buffer, call.userdata);
}

}  // namespace frame
