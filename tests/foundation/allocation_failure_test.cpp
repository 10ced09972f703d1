// xcreate whose allocation fails: the assertion "*data != NULL" ends the
// process, reported with the library's main source unit. The test binary
// replaces the C library's calloc so that the next call can be made to fail.
// That takes glibc; AddressSanitizer brings its own allocator, which the
// replacement would bypass, so the test is skipped in such builds.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "corvane_plugin.h"
#include "death_test_pattern.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define REPLACES_CALLOC 1
#else
#define REPLACES_CALLOC 0
#endif

#if REPLACES_CALLOC
namespace {
bool fail_next_calloc = false;
}  // namespace

extern "C" {
void* __libc_calloc(std::size_t, std::size_t);

void* calloc(std::size_t count, std::size_t size) {
  if (fail_next_calloc) {
    fail_next_calloc = false;
    return nullptr;
  }
  return __libc_calloc(count, size);
}
}
#endif

namespace {

TEST(XcreateDeathTest, FailedAllocationEndsTheProcess) {
#if REPLACES_CALLOC
  const host::Plugin& corvane = foundation_test::corvane();  // loaded before
  EXPECT_DEATH(
      {
        void* slot = nullptr;
        fail_next_calloc = true;
        corvane.xcreate(&slot);
      },
      std::string("Assertion failed: \\*data != NULL, file Corvane, line ") +
          test_support::kDigitsPattern);
#else
  GTEST_SKIP() << "calloc cannot be replaced in this build";
#endif
}

}  // namespace
