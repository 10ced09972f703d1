// Corvane at the edges of double precision, against an independent
// high-precision evaluation (tools/corvane-edge-reference.py): a trace mole
// fraction whose 1/z^2 or 1/z leaves the range of doubles in the entropy, a
// trace component whose fugacity coefficient overflows while its fugacity is
// an ordinary number, a zero mole fraction beside an infinite coefficient,
// and a coefficient near the largest double whose slopes overflow.
//
// At every derivative request, every entry it writes is held: an exact 0 must
// come out 0, an exact entry beyond the range of doubles as the infinity of
// its sign, and every other entry within a small multiple of itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "corvane_mixture.h"
#include "reference_entry.h"
#include "reference_table.h"

namespace corvane_test {
namespace {

using test_support::entry_fault;

// Relative to each entry, about four times the largest error measured: over
// the entropy rows and the fugacities whose ln phi is formed without large
// cancelling terms, 5.5e-14 (the entropy's (z1, z2) entries). In the
// fugacities of a trace whose ln phi is some hundreds (helium in water, the
// hydrogen-rich liquid at 1 K, carbon dioxide in water at the pressure
// floor), phi carries the absolute rounding of ln phi, a few of its ulps:
// the value and gradient 5.8e-13 (five ulps of ln phi = 836), the Hessian
// 2.0e-12 (the (z1, z1) entry of helium in water, whose ln phi_11 is a
// difference of terms a thousand times larger).
constexpr double kTolerance = 2e-13;
constexpr double kLargeLnphiTolerance = 2.5e-12;
constexpr double kLargeLnphiHessianTolerance = 8e-12;
const char* const kLargeLnphiStates[] = {"water_helium", "hydrogen_alcohols", "water_co2_methanol"};

bool has_large_lnphi(const Reference& r) {
  if (r.function[0] != 'f') return false;
  for (const char* prefix : kLargeLnphiStates) {
    if (r.state.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

class CorvaneEdgeStates : public ::testing::TestWithParam<Reference> {};

TEST_P(CorvaneEdgeStates, EveryEntryIsRightAtEveryRequest) {
  const Reference& r = GetParam();
  const CorvaneMixture mixture(r.ids, r.aij);
  const int nargs = static_cast<int>(r.x.size());
  for (int derivrequest = 0; derivrequest <= 2; ++derivrequest) {
    SCOPED_TRACE("derivrequest " + std::to_string(derivrequest));
    const host::Evaluation e = mixture.evaluate(r.function, derivrequest, r.x);
    ASSERT_EQ(e.status, 0);
    ASSERT_TRUE(e.errors.empty());
    const bool large_lnphi = has_large_lnphi(r);
    const double tolerance = large_lnphi ? kLargeLnphiTolerance : kTolerance;
    const double hessian_tolerance = large_lnphi ? kLargeLnphiHessianTolerance : kTolerance;
    std::string faults = entry_fault("value", e.value, r.value, tolerance);
    if (derivrequest >= 1) {
      for (int k = 0; k < nargs; ++k) {
        faults += entry_fault("gradient " + std::to_string(k), e.gradient[k], r.gradient[k],
                              tolerance);
      }
    }
    if (derivrequest >= 2) {
      for (int k = 0; k < nargs * nargs; ++k) {
        faults += entry_fault(
            "hessian " + std::to_string(k / nargs) + "," + std::to_string(k % nargs),
            e.hessian[k], r.hessian[k], hessian_tolerance);
      }
    }
    EXPECT_TRUE(faults.empty()) << faults;
  }
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneEdgeStates,
                         ::testing::ValuesIn(read_reference_table(EDGE_REFERENCE)),
                         test_support::CaseName());

}  // namespace
}  // namespace corvane_test
