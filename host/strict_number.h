// Numbers on the host's command line, read whole: an argument is a number
// only if all of it is, so that "1,01325" or "abc" is refused instead of
// being read as 1 or 0, and only if a double holds it, so that "1e-400" is
// refused instead of being read as 0.
#pragma once

#include <optional>
#include <string>

namespace host {

// How an argument reads as a double.
enum class NumberReading {
  kNumber,       // the value that strtod gives for it
  kNotANumber,   // not a number as a whole
  kBeyondRange,  // a number that no double holds: it would read as 0 or as
                 // an infinity, although it is neither
};

struct ReadNumber {
  NumberReading reading;
  double value;  // strtod's value; 0 when not a number
};

// The argument as a double, in strtod's syntax (decimal or hexadecimal,
// with or without an exponent, "nan", "inf", "infinity", any case). Not a
// number when it is empty, begins with white space or has anything after
// the number. Beyond range when strtod rounds a magnitude that is neither 0
// nor infinite to an infinity (above about 1.8e308) or to 0 (up to about
// 2.5e-324, half the smallest subnormal); one that rounds to a subnormal is
// a number. "0", "0e-999", "inf" and "nan" are numbers.
ReadNumber read_number(const std::string& text);

// The argument as a decimal integer with an optional sign; nothing when it
// is empty, begins with white space or has anything after the number. A
// value beyond the range of long long reads as its nearest end.
std::optional<long long> parse_integer(const std::string& text);

}  // namespace host
