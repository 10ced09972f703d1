// Property calls allocate nothing on the heap: every function of the table,
// every derivrequest, successful calls and refused ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "halvisk_mixture.h"

namespace {

using halvisk_test::halvisk;
using halvisk_test::Mixture;

int ignore_error(int, int, char*, void*) { return 0; }

TEST(HalviskAllocation, CountingSeesAnAllocation) {
  if (!test_support::allocations_countable()) GTEST_SKIP() << "allocator replaced by the sanitizer";
  EXPECT_TRUE(test_support::counts_a_probe_allocation());
}

TEST(HalviskAllocation, PropertyCallsAllocateNothing) {
  if (!test_support::allocations_countable()) GTEST_SKIP() << "allocator replaced by the sanitizer";
  constexpr int n = 3;
  // Slot 2 holds a compound without a vapour-pressure correlation, so that
  // s_liq and f3_liq take the refusal path.
  const Mixture mixture(std::vector<int>{1, 2, 20101});
  ASSERT_TRUE(test_support::count_allocations_in("Halvisk.dll"));
  std::vector<PropertyFunction> functions;
  for (const char* phase : {"_liq", "_vap"}) {
    for (const char* property : {"rho", "h", "s"}) {
      functions.push_back(halvisk().function(property + std::string(phase)));
    }
    for (int K = 1; K <= n; ++K) {
      functions.push_back(halvisk().function("f" + std::to_string(K) + phase));
    }
  }
  const double x[] = {150, 2, 0.5, 0.3, 0.2};
  const double too_large[] = {150, 2e12, 0.5, 0.3, 0.2};
  double value = 0;
  double gradient[n + 2];
  double hessian[(n + 2) * (n + 2)];

  test_support::start_counting_allocations();
  for (PropertyFunction f : functions) {
    for (int order = 0; order <= 2; ++order) {
      f(mixture.data(), order, n + 2, x, &value, gradient, hessian, &ignore_error, nullptr);
    }
    f(mixture.data(), 2, n + 2, too_large, &value, gradient, hessian, &ignore_error, nullptr);
  }
  EXPECT_EQ(test_support::stop_counting_allocations(), 0u);
}

}  // namespace
