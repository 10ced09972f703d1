// xcreate whose allocation fails: the assertion "*data != NULL" ends the
// process, reported with the library's main source unit. The test binary
// replaces glibc's calloc, or on Windows the DLL's import of the C runtime's
// calloc, so that the next call can be made to fail. AddressSanitizer brings
// its own allocator, which the replacement would bypass, so the test is
// skipped in such builds.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "corvane_plugin.h"
#include "death_test_pattern.h"
#include "import_table.h"

#if (defined(__GLIBC__) || defined(_WIN32)) && !defined(__SANITIZE_ADDRESS__)
#define REPLACES_CALLOC 1
#else
#define REPLACES_CALLOC 0
#endif

#if REPLACES_CALLOC
#if !defined(_WIN32)
extern "C" void* __libc_calloc(std::size_t, std::size_t);
#endif

namespace {
bool fail_next_calloc = false;

#if defined(_WIN32)
// Set when the DLL's import of calloc is redirected.
void* (*runtime_calloc)(std::size_t, std::size_t) = nullptr;
#else
void* (*runtime_calloc)(std::size_t, std::size_t) = &__libc_calloc;
#endif

void* calloc_failing_when_asked(std::size_t count, std::size_t size) {
  if (fail_next_calloc) {
    fail_next_calloc = false;
    return nullptr;
  }
  return runtime_calloc(count, size);
}
}  // namespace

#if !defined(_WIN32)
extern "C" void* calloc(std::size_t count, std::size_t size) {
  return calloc_failing_when_asked(count, size);
}
#endif
#endif

namespace {

TEST(XcreateDeathTest, FailedAllocationEndsTheProcess) {
#if REPLACES_CALLOC
  const host::Plugin& corvane = foundation_test::corvane();  // loaded before
#if defined(_WIN32)
  test_support::redirect_import(GetModuleHandleA("Corvane.dll"), "calloc",
                                &calloc_failing_when_asked, runtime_calloc);
  ASSERT_NE(runtime_calloc, nullptr);
#endif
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
