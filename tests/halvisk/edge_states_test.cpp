// Mole fractions so small that 1/x^2 or 1/x leaves the range of doubles long
// before the entropy's entries do, pressures near and below the smallest
// normal double, and a pure compound's liquid density ulps below its critical
// temperature: every entry whose exact value is finite and below 1e300 comes
// back finite and right, at every derivative request that writes it.
//
// References: tools/edge-reference.py (mpmath at 800 digits from the compound
// data, derivatives by central differences).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compounds/compound_database.h"
#include "halvisk_mixture.h"
#include "reference_entry.h"

namespace {

using halvisk_test::Mixture;
using test_support::ReferenceEntry;

struct EdgeState {
  const char* what;
  const char* function;
  std::vector<int> ids;
  std::vector<double> x;
  double tolerance;  // relative to each entry's scale
  std::vector<ReferenceEntry> entries;
};

void PrintTo(const EdgeState& s, std::ostream* os) { *os << s.what; }

// At rounding, except the density next to Tcritical: there Vd's pole term
// Tr - 1.00001 is about -1e-5, so the few ulps of Tr's rounding are about
// 1e-11 of it.
constexpr double kRounding = 1e-14;
constexpr double kNextToThePole = 1e-11;

const EdgeState kStates[] = {
    {"s_vap of methane at y = 1e-154: 1/y^2 overflows",
     "s_vap", {1}, {133.392, 1.0, 1e-154}, kRounding,
     {{"v", 3.107795609969664e-151, 3.107795609969664e-151},
      {"g2", 3099.481137969664, 3099.481137969664},
      {"h22", -8.314472000000001e+154, 8.314472000000001e+154}}},
    {"s_liq of methane at x = 1e-154",
     "s_liq", {1}, {133.392, 1.0, 1e-154}, kRounding,
     {{"v", 3.0398195379090335e-151, 3.0398195379090335e-151},
      {"g2", 3031.5050659090334, 3031.5050659090334},
      {"h22", -8.314472000000001e+154, 8.314472000000001e+154}}},
    {"s_vap of water at y = 6.8e-153, where 1/y^2 first overflows",
     "s_vap", {1921}, {400.0, 1.0, 6.8e-153}, kRounding,
     {{"g2", 3103.6978207036314, 3103.6978207036314},
      {"h22", -1.2227164705882354e+153, 1.2227164705882354e+153}}},
    {"s_vap of methane and ethane at 1e-300 bar, y = 0.5 and 1e-160",
     "s_vap", {1, 2}, {133.392, 1e-300, 0.5, 1e-160}, kRounding,
     {{"v", 2954.3482690792507, 2954.3482690792507},
      {"g2", 5900.382066158501, 8992.96394102528},
      {"g3", 8992.96394102528, 8992.96394102528},
      {"h22", -16.628944, 16.628944},
      {"h33", -8.314472e+160, 8.314472e+160}}},
    {"s_vap of water at y = 4.6e-305: 1/y overflows",
     "s_vap", {1921}, {400.0, 1.0, 4.6e-305}, kRounding,
     {{"v", 2.7716235517436403e-301, 2.7716235517436403e-301},
      {"g2", 6016.954118747044, 6016.954118747044}}},
    {"s_liq of methane at x = 1e-306",
     "s_liq", {1}, {133.392, 1.0, 1e-306}, kRounding,
     {{"v", 5.949825988973125e-303, 5.949825988973125e-303},
      {"g2", 5941.511516973124, 5941.511516973124}}},
    {"s_vap at 1e-160 bar, where P^2 is subnormal, y = 1e-150 each",
     "s_vap", {1, 2}, {300.0, 1e-160, 1e-150, 1e-150}, kRounding,
     {{"v", 1.228591947520431e-146, 1.228591947520431e-146},
      {"g1", -166289440000.0, 166289440000.0},
      {"h11", 1.6628944e+171, 1.6628944e+171}}},
    {"s_vap at 1e-310 bar, where 1/P overflows, y = 1e-200 each",
     "s_vap", {1, 2}, {300.0, 1e-310, 1e-200, 1e-200}, kRounding,
     {{"v", 1.9943831188530866e-196, 1.9943831188530866e-196},
      {"g1", -1.662894400000005e+111, 1.662894400000005e+111},
      {"g2", 9942.123949333003, 1.662894400000005e+111}}},
    {"s_vap of methane at the smallest positive pressure",
     "s_vap", {1}, {300.0, 5e-324, 1.0}, kRounding,
     {{"v", 6376.227120509956, 6376.227120509956},
      {"g2", 6367.912648509956, 6367.912648509956}}},
    {"rho_liq of diethyl ether one ulp below its Tcritical",
     "rho_liq", {1402}, {466.69999999999993, 1.0, 1.0}, kNextToThePole,
     {{"v", 3455.6643670728313, 3455.6643670728313},
      {"g0", -153501432746.30792, 17909779659561.402},
      {"g2", 17909779659561.402, 17909779659561.402}}},
};

class EdgeStates : public ::testing::TestWithParam<EdgeState> {};

TEST_P(EdgeStates, EveryFiniteEntryIsRightAtEveryRequest) {
  const EdgeState& s = GetParam();
  const Mixture mixture(s.ids);
  for (int derivrequest = 0; derivrequest <= 2; ++derivrequest) {
    SCOPED_TRACE(derivrequest);
    const host::Evaluation e = mixture(s.function, derivrequest, s.x);
    for (const ReferenceEntry& entry : s.entries) {
      if (entry.derivrequest() <= derivrequest) entry.check(e, s.tolerance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EdgeStates, ::testing::ValuesIn(kStates));

bool all_finite(const std::vector<double>& entries) {
  for (const double v : entries) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Every compound with a COSTALD volume, alone: finite value and gradient one
// to three ulps below its Tcritical, Tr = 1 at Tcritical itself (finite value,
// derivatives not finite) and NaN one ulp above.
TEST(CriticalTemperature, EveryCostaldCompoundIsFiniteJustBelowIt) {
  int compounds_checked = 0;
  for (const compounds::CompoundRecord& c : compounds::kCompoundDatabase) {
    if (c.COSTLD == 0) continue;
    ++compounds_checked;
    SCOPED_TRACE(c.IDcompund);
    const Mixture mixture(std::vector<int>{static_cast<int>(c.IDcompund)});
    double T = c.Tcritical;
    const host::Evaluation at = mixture("rho_liq", 1, {T, 1, 1});
    EXPECT_TRUE(std::isfinite(at.value));
    EXPECT_FALSE(all_finite(at.gradient));
    for (int ulps = 1; ulps <= 3; ++ulps) {
      SCOPED_TRACE(ulps);
      T = std::nextafter(T, 0.0);
      const host::Evaluation below = mixture("rho_liq", 1, {T, 1, 1});
      EXPECT_TRUE(std::isfinite(below.value));
      EXPECT_TRUE(all_finite(below.gradient));
    }
    const double above = std::nextafter(c.Tcritical, 1e4);
    EXPECT_TRUE(std::isnan(mixture("rho_liq", 0, {above, 1, 1}).value));
  }
  EXPECT_EQ(compounds_checked, 424);
}

}  // namespace
