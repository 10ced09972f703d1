// Pieces of EXPECT_DEATH patterns that mean the same on every platform.
// GoogleTest matches death-test output with POSIX extended regular
// expressions on Linux but with its own simple expressions on Windows, which
// have no bracket expressions and know \d instead.
#pragma once

#include <gtest/gtest.h>

namespace test_support {

// One or more decimal digits.
#if GTEST_USES_POSIX_RE
inline constexpr char kDigitsPattern[] = "[0-9]+";
#else
inline constexpr char kDigitsPattern[] = "\\d+";
#endif

}  // namespace test_support
