// The nine property functions allocate nothing on the heap, at every
// derivrequest and on the refused-call path, counted by the shared allocation
// counter (tests/support/allocation_counter.h).
#include <gtest/gtest.h>

#include <vector>

#include "allocation_counter.h"
#include "brimsel_library.h"

namespace {

int ignore_error(int, int, char*, void*) { return 0; }

struct Export {
  const char* name;
  std::vector<double> x;
};

TEST(BrimselAllocation, CountingSeesAnAllocation) {
  if (!test_support::allocations_countable()) {
    GTEST_SKIP() << "allocator replaced by the sanitizer";
  }
  EXPECT_TRUE(test_support::counts_a_probe_allocation());
}

TEST(BrimselAllocation, PropertyCallsAllocateNothing) {
  if (!test_support::allocations_countable()) {
    GTEST_SKIP() << "allocator replaced by the sanitizer";
  }
  const host::Plugin& plugin = brimsel_test::plugin();
  ASSERT_TRUE(test_support::count_allocations_in("Brimsel.dll"));
  const Export exports[] = {
      {"Tsat_p", {10}},       {"Hliq_pt", {30, 300}}, {"Hvap_pt", {1, 400}},
      {"Htit_px", {10, 0.3}}, {"sliq_pt", {30, 300}}, {"svap_pt", {1, 400}},
      {"stit_px", {10, 0.3}}, {"vliq_pt", {30, 300}}, {"vvap_pt", {1, 400}}};
  std::vector<PropertyFunction> functions;
  for (const Export& e : exports) functions.push_back(plugin.function(e.name));
  const int block = 0;  // the functions never read their block
  double value = 0;
  double gradient[2];
  double hessian[4];

  test_support::start_counting_allocations();
  for (int k = 0; k < 9; ++k) {
    const int nargs = static_cast<int>(exports[k].x.size());
    const double* x = exports[k].x.data();
    for (int order = 0; order <= 2; ++order) {
      functions[k](&block, order, nargs, x, &value, gradient, hessian,
                   &ignore_error, nullptr);
    }
    // A refused argument count formats and reports its message.
    functions[k](&block, 2, nargs + 1, x, &value, gradient, hessian,
                 &ignore_error, nullptr);
  }
  EXPECT_EQ(test_support::stop_counting_allocations(), 0u);
}

}  // namespace
