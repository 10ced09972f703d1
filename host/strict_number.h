// Numbers on the host's command line, read whole: an argument is a number
// only if all of it is, so that "1,01325" or "abc" is refused instead of
// being read as 1 or 0.
#pragma once

#include <optional>
#include <string>

namespace host {

// The argument as a double, in strtod's syntax (decimal or hexadecimal,
// with or without an exponent, "nan", "inf", "infinity", any case); nothing
// when it is empty, begins with white space or has anything after the
// number. A magnitude beyond the range of double reads as an infinity,
// one below it as 0 or a subnormal, as strtod rounds it.
std::optional<double> parse_number(const std::string& text);

// The argument as a decimal integer with an optional sign; nothing under the
// same conditions as parse_number. A value beyond the range of long long
// reads as its nearest end.
std::optional<long long> parse_integer(const std::string& text);

}  // namespace host
