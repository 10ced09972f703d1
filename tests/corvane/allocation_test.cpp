// Property calls allocate nothing on the heap, counted by the shared
// allocation counter (tests/support/allocation_counter.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "corvane_mixture.h"

namespace corvane_test {
namespace {

// Always returns 0 and records nothing, so the failing call's report passes through without the
// callback doing any work of its own.
int ignore_error(int, int, char*, void*) { return 0; }

TEST(CorvaneAllocation, CountingSeesAnAllocation) {
  if (!test_support::allocations_countable()) GTEST_SKIP() << "allocator replaced by the sanitizer";
  // Without this check, a count of 0 in PropertyCallsAllocateNothing could mean that counting
  // never worked.
  EXPECT_TRUE(test_support::counts_a_probe_allocation());
}

TEST(CorvaneAllocation, PropertyCallsAllocateNothing) {
  if (!test_support::allocations_countable()) GTEST_SKIP() << "allocator replaced by the sanitizer";
  // Each call takes n + 2 arguments (T, P and three mole fractions), so the gradient holds 5
  // entries and the Hessian 25.
  const int n = 3;
  const CorvaneMixture mixture({kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005});
  ASSERT_TRUE(test_support::count_allocations_in("Corvane.dll"));
  std::vector<std::string> names;
  for (const char* phase : {"_liq", "_vap"}) {
    for (const char* property : {"rho", "h", "s"}) names.push_back(property + std::string(phase));
    for (int K = 1; K <= n; ++K) names.push_back("f" + std::to_string(K) + phase);
  }
  std::vector<PropertyFunction> functions;
  // Names and function lookups are built before counting starts, because the strings and vectors
  // here allocate.
  for (const std::string& name : names) functions.push_back(corvane_plugin().function(name));
  const double x[] = {250, 20, 0.5, 0.3, 0.2};
  double value = 0;
  double gradient[n + 2];
  double hessian[(n + 2) * (n + 2)];
  // One call that fails, the no-convergence path.
  const double not_a_number[] = {__builtin_nan(""), 20, 0.5, 0.3, 0.2};

  // Only calls made between start and stop are counted.
  test_support::start_counting_allocations();
  for (PropertyFunction f : functions) {
    for (int order = 0; order <= 2; ++order) {
      // Orders 0, 1 and 2 are each called, so the paths that write no gradient or Hessian are
      // covered as well as the full one.
      f(mixture.data(), order, n + 2, x, &value, gradient, hessian, &ignore_error, nullptr);
    }
    f(mixture.data(), 2, n + 2, not_a_number, &value, gradient, hessian, &ignore_error,
      nullptr);
  }
  EXPECT_EQ(test_support::stop_counting_allocations(), 0u);
}

}  // namespace
}  // namespace corvane_test
