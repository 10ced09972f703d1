// The host's slot handled out of order: xfree of a slot that holds null, of a
// null slot address, twice in a row; xcreate twice on one slot. The outcome
// is defined: xfree of nothing does nothing, and a second xcreate stores a
// new, independent block without touching the first, which stays valid until
// the host releases it (the host owns what it overwrote).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library_table.h"
#include "temp_directory.h"

namespace {

using test_support::LibraryUnderTest;

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

class InstanceMisuse : public ::testing::TestWithParam<LibraryUnderTest> {
 protected:
  InstanceMisuse() : plugin_(GetParam().path) {
    if (GetParam().is_mixture()) {
      directory_.write(GetParam().component_file, "Methane 1\nEthane 2\n");
    }
  }

  // The first function of the table at a point where it is defined.
  host::Evaluation first_function(const void* data) const {
    const std::vector<double> x = GetParam().is_mixture()
                                      ? std::vector<double>{150, 1, 0.5, 0.5}
                                      : std::vector<double>{1.0};
    return plugin_.evaluate(test_support::function_names(plugin_).at(0), data, 2, x);
  }

  test_support::ScopedWorkingDirectory directory_;
  host::Plugin plugin_;
};

TEST_P(InstanceMisuse, XfreeOfNothingDoesNothing) {
  void* slot = nullptr;
  plugin_.xfree(&slot);
  EXPECT_EQ(slot, nullptr);
  plugin_.xfree(nullptr);

  plugin_.xcreate(&slot);
  ASSERT_NE(slot, nullptr);
  plugin_.xfree(&slot);
  EXPECT_EQ(slot, nullptr);
  plugin_.xfree(&slot);  // a second xfree finds the slot cleared
  EXPECT_EQ(slot, nullptr);
}

TEST_P(InstanceMisuse, SecondXcreateOnOneSlotLeavesTheFirstBlockIntact) {
  void* slot = nullptr;
  plugin_.xcreate(&slot);
  void* const first = slot;
  const host::Evaluation before = first_function(first);
  ASSERT_TRUE(before.errors.empty()) << before.errors[0].text;

  plugin_.xcreate(&slot);
  void* const second = slot;
  EXPECT_NE(second, first);

  // Both blocks answer, bit for bit alike.
  for (void* block : {first, second}) {
    const host::Evaluation after = first_function(block);
    ASSERT_TRUE(after.errors.empty());
    EXPECT_EQ(std::memcmp(&after.value, &before.value, sizeof before.value), 0);
    EXPECT_TRUE(same_bits(after.gradient, before.gradient));
    EXPECT_TRUE(same_bits(after.hessian, before.hessian));
  }

  void* overwritten = first;
  plugin_.xfree(&overwritten);
  plugin_.xfree(&slot);
  EXPECT_EQ(overwritten, nullptr);
  EXPECT_EQ(slot, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Libraries, InstanceMisuse,
                         ::testing::ValuesIn(test_support::kLibraries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
