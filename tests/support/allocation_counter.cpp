#include "allocation_counter.h"

#include <vector>

#include "import_table.h"

#if defined(__SANITIZE_ADDRESS__)
#define COUNTS_ALLOCATIONS 0
#else
#define COUNTS_ALLOCATIONS 1
#endif

namespace {
// Volatile: the compiler takes malloc for a builtin that touches no user
// data, and would otherwise drop the switching on around a call of it and
// take the count after it for the 0 stored before.
volatile bool counting = false;
volatile std::size_t allocations = 0;
}  // namespace

#if COUNTS_ALLOCATIONS && defined(_WIN32)
namespace {
void* (*runtime_malloc)(std::size_t);
void* (*runtime_calloc)(std::size_t, std::size_t);
void* (*runtime_realloc)(void*, std::size_t);

void* counting_malloc(std::size_t size) {
  if (counting) ++allocations;
  return runtime_malloc(size);
}
void* counting_calloc(std::size_t count, std::size_t size) {
  if (counting) ++allocations;
  return runtime_calloc(count, size);
}
void* counting_realloc(void* block, std::size_t size) {
  if (counting) ++allocations;
  return runtime_realloc(block, size);
}

using test_support::redirect_import;

void redirect_allocations(HMODULE module) {
  redirect_import(module, "malloc", &counting_malloc, runtime_malloc);
  redirect_import(module, "calloc", &counting_calloc, runtime_calloc);
  redirect_import(module, "realloc", &counting_realloc, runtime_realloc);
}

// The test binary's own table, redirected before its first count.
void redirect_test_binary() {
  static const bool redirected = (redirect_allocations(GetModuleHandleA(nullptr)), true);
  (void)redirected;
}
}  // namespace
#elif COUNTS_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
  if (counting) ++allocations;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  if (counting) ++allocations;
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  if (counting) ++allocations;
  return __libc_realloc(block, size);
}
void free(void* block) { __libc_free(block); }
}
#endif

namespace test_support {

bool allocations_countable() { return COUNTS_ALLOCATIONS; }

bool count_allocations_in([[maybe_unused]] const char* module_name) {
#if COUNTS_ALLOCATIONS && defined(_WIN32)
  redirect_test_binary();
  const HMODULE module = GetModuleHandleA(module_name);
  if (module == nullptr) return false;
  redirect_allocations(module);
#endif
  return true;
}

void start_counting_allocations() {
#if COUNTS_ALLOCATIONS && defined(_WIN32)
  redirect_test_binary();
#endif
  allocations = 0;
  counting = true;
}

std::size_t stop_counting_allocations() {
  counting = false;
  return allocations;
}

bool counts_a_probe_allocation() {
  start_counting_allocations();
  // Held in a volatile pointer, so that the allocation is not elided.
  std::vector<double>* volatile probe = new std::vector<double>(8);
  const std::size_t counted = stop_counting_allocations();
  delete probe;
  return counted >= 1;
}

}  // namespace test_support
