// Reads a fuzz input front to back as little-endian fields; once the input is
// used up every further field reads as zero, so that every input is valid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzz {

class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  template <class T>
  T read() {
    unsigned char bytes[sizeof(T)] = {};
    const std::size_t available = size_ - position_;
    const std::size_t count = available < sizeof(T) ? available : sizeof(T);
    if (count > 0) std::memcpy(bytes, data_ + position_, count);
    position_ += count;
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }

  // The bytes not read yet.
  const std::uint8_t* rest() const { return data_ + position_; }
  std::size_t rest_size() const { return size_ - position_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace fuzz
