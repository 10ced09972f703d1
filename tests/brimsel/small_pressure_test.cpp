// Steam at pressures near and below the smallest normal double, down to the
// smallest positive one, where π = p/10 is subnormal or rounds to 0 and
// 1/π overflows, and at pressures where 1/p^2 or 1/p^3 overflows at very low
// and very high temperatures: every entry whose exact value is within the
// range of doubles comes back finite and right relative to itself, and every
// entry whose exact value is beyond it as the infinity of its sign, at every
// derivative request that writes it.
//
// References: tools/edge-reference.py (mpmath at 800 digits from the
// coefficient tables, derivatives by central differences).
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "brimsel_library.h"
#include "case_name.h"
#include "reference_entry.h"

namespace {

using test_support::ReferenceEntry;

struct SmallPressure {
  const char* what;
  const char* function;
  std::vector<double> x;
  double tolerance;  // relative to each entry
  std::vector<ReferenceEntry> entries;
};

void PrintTo(const SmallPressure& s, std::ostream* os) { *os << s.what; }

// About four times the largest error measured among the entries each one
// holds: rounding (1.2e-15, in ∂²h/∂p²), and rounding in ∂cp/∂T of steam
// (1.8e-14), which is about 1/90 of the largest of the ideal-gas terms it is
// summed from at 300 K.
constexpr double kRounding = 5e-15;
constexpr double kCancelling = 7e-14;
// ∂²v/∂T² of steam at 1e9 K: 0.01 R·(T·D_TT + 2·D_T) for the residual part
// D, whose two terms cancel to about τ = 5.4e-7 of each (1.8e-9 measured).
constexpr double kHotCancelling = 7e-9;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const SmallPressure kStates[] = {
    {"Hvap_pt at 1e-310 bar: 1/π overflows", "Hvap_pt", {1e-310, 300.0},
     kRounding,
     {{"v", 2551.4108768352477},
      {"g0", -38.64186102666251},
      {"g1", 1.8650077631430755},
      {"h00", -54.113808396853229},
      {"h01", 0.72571249719275424}}},
    {"Hvap_pt at the largest p where 1/π overflows", "Hvap_pt",
     {5.562684646268005e-308, 300.0}, kRounding,
     {{"h00", -54.113808396853229}}},
    {"Hvap_pt at the smallest positive p: π rounds to 0", "Hvap_pt",
     {5e-324, 300.0}, kRounding,
     {{"v", 2551.4108768352477},
      {"g0", -38.64186102666251},
      {"h00", -54.113808396853229}}},
    {"∂cp/∂T of steam at 1e-310 bar", "Hvap_pt", {1e-310, 300.0},
     kCancelling, {{"h11", 0.00024705588194195668}}},
    {"∂cp/∂T of steam at the smallest positive p", "Hvap_pt", {5e-324, 300.0},
     kCancelling, {{"h11", 0.00024705588194195668}}},
    {"svap_pt at 2.5e-323 bar: π rounds to 0", "svap_pt", {2.5e-323, 300.0},
     kRounding,
     {{"v", 349.81504188092433},
      {"g1", 0.0062166925438102518},
      {"h11", -1.9898788872894317e-5}}},
    {"svap_pt at 1e-310 bar: π subnormal", "svap_pt", {1e-310, 300.0},
     kRounding,
     {{"v", 336.41728585435366},
      {"g1", 0.0062166925438102518},
      {"h01", 0.0024190416573091808},
      {"h11", -1.9898788872894317e-5}}},
    {"svap_pt at 2.62e-309 bar: π subnormal, R/p near the largest double",
     "svap_pt", {2.62e-309, 300.0}, kRounding,
     {{"g0", -1.7615496183206101e+308},
      {"h00", kInfinity}}},
    {"vvap_pt at 1e-308 bar: π subnormal", "vvap_pt", {1e-308, 300.0},
     kRounding,
     {{"v", 1.3845780000000001e+308},
      {"g0", -kInfinity},
      {"g1", 4.6152600000000003e+305},
      {"h00", kInfinity},
      {"h01", -kInfinity},
      {"h11", -2.4190416573091808e-5}}},
    {"vvap_pt at 1e-310 bar: p^2 is 0", "vvap_pt", {1e-310, 300.0},
     kRounding,
     {{"v", kInfinity},
      {"g0", -kInfinity},
      {"g1", 4.615260000000014e+307},
      {"h00", kInfinity},
      {"h01", -kInfinity},
      {"h11", -2.4190416573091808e-5}}},
    {"vvap_pt at 1e-315 bar", "vvap_pt", {1e-315, 300.0}, kRounding,
     {{"g1", kInfinity},
      {"h01", -kInfinity},
      {"h11", -2.4190416573091808e-5}}},
    {"vvap_pt at 1e-320 bar and 1000 K", "vvap_pt", {1e-320, 1000.0},
     kRounding, {{"h11", -1.4240739667490145e-8}}},
    {"vvap_pt at the smallest positive p: π rounds to 0", "vvap_pt",
     {5e-324, 300.0}, kRounding,
     {{"v", kInfinity},
      {"g0", -kInfinity},
      {"g1", kInfinity},
      {"h00", kInfinity},
      {"h01", -kInfinity},
      {"h11", -2.4190416573091808e-5}}},
    // π normal but 1/p^2 and 1/p^3 beyond the range of doubles: the ideal-gas
    // terms overflow and set the sign, the residual part stays finite. At
    // 1 K, where the powers of τ − 0.5 = 539.5 are large, above about 1511 K,
    // where the residual part of v grows with p, and at 1e9 K.
    {"vvap_pt at 1e-300 bar and 1 K", "vvap_pt", {1e-300, 1.0}, kRounding,
     {{"v", 4.6152599999999998e+297},
      {"g0", -kInfinity},
      {"g1", 4.6152599999999998e+297},
      {"h00", kInfinity},
      {"h01", -kInfinity},
      {"h11", -17213014395545.84}}},
    {"vvap_pt at 1e-200 bar and 2000 K", "vvap_pt", {1e-200, 2000.0},
     kRounding,
     {{"v", 9.23052e+200},
      {"g0", -kInfinity},
      {"g1", 4.61526e+197},
      {"h00", kInfinity},
      {"h01", -kInfinity},
      {"h11", -2.818598933855812e-10}}},
    {"vvap_pt at 1e-305 bar and 1e9 K", "vvap_pt", {1e-305, 1e9}, kRounding,
     {{"v", kInfinity},
      {"g0", -kInfinity},
      {"g1", 4.6152599999999999e+302},
      {"h00", kInfinity},
      {"h01", -kInfinity}}},
    {"∂²v/∂T² of steam at 1e-305 bar and 1e9 K", "vvap_pt", {1e-305, 1e9},
     kHotCancelling, {{"h11", -1.8313681310079668e-27}}},
};

class SmallPressures : public brimsel_test::BrimselTest,
                       public ::testing::WithParamInterface<SmallPressure> {};

TEST_P(SmallPressures, EveryEntryIsRightAtEveryRequest) {
  const SmallPressure& s = GetParam();
  for (int derivrequest = 0; derivrequest <= 2; ++derivrequest) {
    SCOPED_TRACE(derivrequest);
    const host::Evaluation e = evaluate(s.function, derivrequest, s.x);
    for (const ReferenceEntry& entry : s.entries) {
      if (entry.derivrequest() <= derivrequest) entry.check(e, s.tolerance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SmallPressures, ::testing::ValuesIn(kStates),
                         test_support::CaseName());

}  // namespace
