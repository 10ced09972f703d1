// Names the cases of value-parameterised suites after themselves. CTest
// registers each case under GoogleTest's own name, Prefix/Suite.Test/<case>
// (NO_PRETTY_VALUES), so that name is what `ctest -R` and `--gtest_filter`
// select it by: the same in every build and in every run, and readable. The
// case's name is its printed form (its PrintTo) spelt in the characters a
// GoogleTest name may hold.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test_support {

// `text` spelt in [A-Za-z0-9_]: a sign that starts a number or a word is
// written "plus" or "minus" (so +0 and -0, kind 1 and kind -1 keep apart),
// the Greek letters the tables use as "pi" and "d", and every other run of
// characters as one '_'; no '_' at either end.
inline std::string name_of_case(const std::string& text) {
  const auto is_alnum = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  };
  std::string name;
  const auto word = [&name](const char* w) {
    if (!name.empty() && name.back() != '_') name += '_';
    name += w;
    name += '_';
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool starts_a_sign = (c == '+' || c == '-') &&
                               (i == 0 || !is_alnum(text[i - 1])) &&
                               i + 1 < text.size() && is_alnum(text[i + 1]);
    if (is_alnum(c) || c == '_') {
      name += c;
    } else if (starts_a_sign) {
      word(c == '+' ? "plus" : "minus");
    } else if (text.compare(i, 2, "\u03c0") == 0) {
      word("pi");
      i += 1;
    } else if (text.compare(i, 3, "\u2202") == 0) {
      if (!name.empty() && name.back() != '_') name += '_';
      name += 'd';
      i += 2;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// Name generator for INSTANTIATE_TEST_SUITE_P: the case's printed form as a
// name.
struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return name_of_case(::testing::PrintToString(info.param));
  }
};

}  // namespace test_support
