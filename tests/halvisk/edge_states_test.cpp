// Mole fractions so small that 1/x^2 or 1/x leaves the range of doubles long
// before the entropy's entries do, pressures near and below the smallest
// normal double, and a pure compound's liquid density ulps below its critical
// temperature: every entry whose exact value is finite and below 1e300 comes
// back finite and right relative to itself, at every derivative request that
// writes it.
//
// References: tools/edge-reference.py (mpmath at 800 digits from the compound
// data, derivatives by central differences).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.h"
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
  double tolerance;  // relative to each entry
  std::vector<ReferenceEntry> entries;
};

void PrintTo(const EdgeState& s, std::ostream* os) { *os << s.what; }

// About four times the largest error measured among the entries each one
// holds: rounding (2.0e-16); rounding where the value's factor 0.001 x is
// subnormal and keeps fewer digits (1.7e-15); and the density next to
// Tcritical (2.7e-12), where Vd's pole term Tr - 1.00001 is about -1e-5, so
// that the few ulps of Tr's rounding are about 1e-12 of it.
constexpr double kRounding = 8e-16;
constexpr double kSubnormalFactor = 7e-15;
constexpr double kNextToThePole = 1e-11;

const EdgeState kStates[] = {
    {"s_vap of methane at y = 1e-154: 1/y^2 overflows",
     "s_vap", {1}, {133.392, 1.0, 1e-154}, kRounding,
     {{"v", 3.107795609969664e-151},
      {"g2", 3099.4811379696641},
      {"h22", -8.3144720000000005e+154}}},
    {"s_liq of methane at x = 1e-154",
     "s_liq", {1}, {133.392, 1.0, 1e-154}, kRounding,
     {{"v", 3.0398195379090333e-151},
      {"g2", 3031.5050659090334},
      {"h22", -8.3144720000000005e+154}}},
    {"s_vap of water at y = 6.8e-153, where 1/y^2 first overflows",
     "s_vap", {1921}, {400.0, 1.0, 6.8e-153}, kRounding,
     {{"g2", 3103.6978207036313},
      {"h22", -1.2227164705882354e+153}}},
    {"s_vap of methane and ethane at 1e-300 bar, y = 0.5 and 1e-160",
     "s_vap", {1, 2}, {133.392, 1e-300, 0.5, 1e-160}, kRounding,
     {{"v", 2954.3482690792508},
      {"g2", 5900.3820661585016},
      {"g3", 8992.9639410252796},
      {"h22", -16.628944000000001},
      {"h33", -8.3144720000000004e+160}}},
    {"s_vap of water at y = 4.6e-305: 1/y overflows",
     "s_vap", {1921}, {400.0, 1.0, 4.6e-305}, kRounding,
     {{"v", 2.7716235517436402e-301},
      {"g2", 6016.954118747044}}},
    {"s_liq of methane at x = 1e-306",
     "s_liq", {1}, {133.392, 1.0, 1e-306}, kRounding,
     {{"g2", 5941.5115169731247}}},
    {"s_liq of methane at x = 1e-306: 0.001 x is subnormal",
     "s_liq", {1}, {133.392, 1.0, 1e-306}, kSubnormalFactor,
     {{"v", 5.9498259889731248e-303}}},
    {"s_vap at 1e-160 bar, where P^2 is subnormal, y = 1e-150 each",
     "s_vap", {1, 2}, {300.0, 1e-160, 1e-150, 1e-150}, kRounding,
     {{"v", 1.228591947520431e-146},
      {"g1", -166289440000.00001},
      {"h11", 1.6628944000000001e+171}}},
    {"s_vap at 1e-310 bar, where 1/P overflows, y = 1e-200 each",
     "s_vap", {1, 2}, {300.0, 1e-310, 1e-200, 1e-200}, kRounding,
     {{"v", 1.9943831188530865e-196},
      {"g1", -1.6628944000000051e+111},
      {"g2", 9942.123949333004}}},
    {"s_vap of methane at the smallest positive pressure",
     "s_vap", {1}, {300.0, 5e-324, 1.0}, kRounding,
     {{"v", 6376.2271205099562},
      {"g2", 6367.9126485099562}}},
    {"rho_liq of diethyl ether one ulp below its Tcritical",
     "rho_liq", {1402}, {466.69999999999993, 1.0, 1.0}, kNextToThePole,
     {{"v", 3455.6643670728315},
      {"g0", -153501432746.30792},
      {"g2", 17909779659561.402}}},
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

INSTANTIATE_TEST_SUITE_P(Table, EdgeStates, ::testing::ValuesIn(kStates),
                         test_support::CaseName());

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
