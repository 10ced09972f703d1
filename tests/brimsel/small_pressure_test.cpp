// Steam at pressures near and below the smallest normal double, down to the
// smallest positive one, where π = p/10 is subnormal or rounds to 0 and
// 1/π overflows: every entry whose exact value is finite and below 1e300
// comes back finite and right, at every derivative request that writes it.
//
// References: tools/edge-reference.py (mpmath at 800 digits from the
// coefficient tables, derivatives by central differences).
#include <gtest/gtest.h>

#include <vector>

#include "brimsel_library.h"
#include "reference_entry.h"

namespace {

using test_support::ReferenceEntry;

struct SmallPressure {
  const char* what;
  const char* function;
  std::vector<double> x;
  std::vector<ReferenceEntry> entries;
};

void PrintTo(const SmallPressure& s, std::ostream* os) { *os << s.what; }

constexpr double kRounding = 1e-14;  // relative to each entry's scale

const SmallPressure kStates[] = {
    {"Hvap_pt at 1e-310 bar: 1/π overflows", "Hvap_pt", {1e-310, 300.0},
     {{"v", 2551.4108768352476, 2551.4108768352476},
      {"g0", -38.64186102666251, 38.64186102666251},
      {"g1", 1.8650077631430755, 38.64186102666251},
      {"h00", -54.11380839685323, 54.11380839685323},
      {"h01", 0.7257124971927542, 54.11380839685323},
      {"h11", 0.0002470558819419567, 0.7257124971927542}}},
    {"Hvap_pt at the largest p where 1/π overflows", "Hvap_pt",
     {5.562684646268005e-308, 300.0},
     {{"h00", -54.11380839685323, 54.11380839685323}}},
    {"Hvap_pt at the smallest positive p: π rounds to 0", "Hvap_pt",
     {5e-324, 300.0},
     {{"v", 2551.4108768352476, 2551.4108768352476},
      {"g0", -38.64186102666251, 38.64186102666251},
      {"h00", -54.11380839685323, 54.11380839685323},
      {"h11", 0.0002470558819419567, 0.7257124971927542}}},
    {"svap_pt at 2.5e-323 bar: π rounds to 0", "svap_pt", {2.5e-323, 300.0},
     {{"v", 349.81504188092435, 349.81504188092435},
      {"g1", 0.006216692543810251, 0.006216692543810251},
      {"h11", -1.9898788872894317e-05, 0.002419041657309181}}},
    {"svap_pt at 1e-310 bar: π subnormal", "svap_pt", {1e-310, 300.0},
     {{"v", 336.4172858543537, 336.4172858543537},
      {"g1", 0.006216692543810251, 0.006216692543810251},
      {"h01", 0.002419041657309181, 0.002419041657309181},
      {"h11", -1.9898788872894317e-05, 0.002419041657309181}}},
};

class SmallPressures : public brimsel_test::BrimselTest,
                       public ::testing::WithParamInterface<SmallPressure> {};

TEST_P(SmallPressures, EveryFiniteEntryIsRightAtEveryRequest) {
  const SmallPressure& s = GetParam();
  for (int derivrequest = 0; derivrequest <= 2; ++derivrequest) {
    SCOPED_TRACE(derivrequest);
    const host::Evaluation e = evaluate(s.function, derivrequest, s.x);
    for (const ReferenceEntry& entry : s.entries) {
      if (entry.derivrequest() <= derivrequest) entry.check(e, kRounding);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SmallPressures, ::testing::ValuesIn(kStates));

}  // namespace
