#include "host/strict_number.h"

#include <cctype>
#include <cstdlib>

namespace host {
namespace {

// Calls `convert` (a strtod-like function) and keeps its result only when it
// took the whole of `text`. strtod and strtoll would skip white space before
// the number; a whole-argument number has none.
template <class Number, class Convert>
std::optional<Number> whole(const std::string& text, Convert convert) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
    return std::nullopt;
  }
  char* end = nullptr;
  const Number value = convert(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> parse_number(const std::string& text) {
  return whole<double>(text, [](const char* begin, char** end) {
    return std::strtod(begin, end);
  });
}

std::optional<long long> parse_integer(const std::string& text) {
  return whole<long long>(text, [](const char* begin, char** end) {
    return std::strtoll(begin, end, 10);
  });
}

}  // namespace host
