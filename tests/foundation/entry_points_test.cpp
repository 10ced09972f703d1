// libinit's version handshake, and xcreate and xfree managing the host's slot.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "corvane/corvane_data.h"
#include "corvane_plugin.h"
#include "temp_directory.h"

namespace {

using foundation_test::corvane;

constexpr char kFill = 0x5A;

TEST(Libinit, AcceptsVersionsAboveZeroLeavingTheBufferAlone) {
  for (const int version : {1, 2, INT_MAX}) {
    SCOPED_TRACE(version);
    std::vector<char> buffer(64, kFill);
    EXPECT_EQ(corvane().libinit(version, buffer.data()), 0);
    EXPECT_EQ(buffer, std::vector<char>(64, kFill));
  }
}

TEST(Libinit, RefusesOlderHostsWithALengthPrefixedText) {
  const std::string refusal = "Client is too old for this Library.";
  for (const int version : {0, -5, INT_MIN}) {
    SCOPED_TRACE(version);
    std::vector<char> buffer(64, kFill);
    EXPECT_EQ(corvane().libinit(version, buffer.data()), 1);
    EXPECT_EQ(buffer[0], 35);
    EXPECT_EQ(std::string(buffer.data() + 1, 35), refusal);
    EXPECT_EQ(buffer[36], '\0');
    // Nothing beyond the 37 bytes.
    EXPECT_EQ(std::vector<char>(buffer.begin() + 37, buffer.end()),
              std::vector<char>(64 - 37, kFill));
  }
}

TEST(Xfree, ReleasesTheBlockAndClearsTheSlotOnce) {
  const test_support::ScopedWorkingDirectory directory;
  void* slot = nullptr;
  corvane().xcreate(&slot);
  ASSERT_NE(slot, nullptr);
  corvane().xfree(&slot);
  EXPECT_EQ(slot, nullptr);
  corvane().xfree(&slot);  // a second call releases nothing
  EXPECT_EQ(slot, nullptr);
}

TEST(Xfree, NullSlotAddressIsHarmless) {
  corvane().xfree(nullptr);
}

// Every instance has a block of its own, built from the file as it was at its
// xcreate; releasing one leaves the other intact.
TEST(Xcreate, InstancesAreIndependent) {
  const test_support::ScopedWorkingDirectory directory;
  directory.write("CorvaneID.txt", "Methane 1\nWater 1921\n");
  void* first = nullptr;
  corvane().xcreate(&first);
  directory.write("CorvaneID.txt", "Carbon_dioxide 909\n");
  void* second = nullptr;
  corvane().xcreate(&second);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  corvane().xfree(&first);
  const auto& block = *static_cast<const corvane::CorvaneData*>(second);
  EXPECT_EQ(block.instance.component_count, 1);
  EXPECT_EQ(block.Tcritical[0], 304.21);
  corvane().xfree(&second);
}

}  // namespace
