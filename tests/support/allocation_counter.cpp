#include "allocation_counter.h"

#include <cstdlib>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstring>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define COUNTS_ALLOCATIONS 0
#else
#define COUNTS_ALLOCATIONS 1
#endif

namespace {
bool counting = false;
std::size_t allocations = 0;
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

// Points the import-table entry of `module` for function `name` at
// `replacement`; `original` receives the address it held.
template <class Function>
void redirect_import(HMODULE module, const char* name, Function replacement,
                     Function& original) {
  auto* base = reinterpret_cast<unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* library =
           reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* import =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(import->Name), name) != 0) continue;
      // Already redirected: keep the runtime's address from the first time.
      if (slots->u1.Function == reinterpret_cast<ULONG_PTR>(replacement)) continue;
      DWORD protection = 0;
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE,
                     &protection);
      original = reinterpret_cast<Function>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection,
                     &protection);
    }
  }
}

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
  // Stored through a volatile pointer, so that the allocation is not elided.
  void* volatile probe = std::malloc(64);
  const std::size_t counted = stop_counting_allocations();
  std::free(probe);
  return counted >= 1;
}

}  // namespace test_support
