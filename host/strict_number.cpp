#include "host/strict_number.h"

#include <cctype>
#include <cerrno>
#include <cmath>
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

ReadNumber read_number(const std::string& text) {
  errno = 0;
  const std::optional<double> value =
      whole<double>(text, [](const char* begin, char** end) {
        return std::strtod(begin, end);
      });
  if (!value) return {NumberReading::kNotANumber, 0.0};
  // strtod sets ERANGE when the magnitude overflows to an infinity, when it
  // underflows to 0, and also when it rounds to a subnormal. Only the first
  // two lose the number; a subnormal is as near to it as a double can be.
  // A 0 or an infinity that the text spells ("0e-999", "inf") sets no ERANGE.
  if (errno == ERANGE && (*value == 0.0 || std::isinf(*value))) {
    return {NumberReading::kBeyondRange, *value};
  }
  return {NumberReading::kNumber, *value};
}

std::optional<long long> parse_integer(const std::string& text) {
  return whole<long long>(text, [](const char* begin, char** end) {
    return std::strtoll(begin, end, 10);
  });
}

}  // namespace host
