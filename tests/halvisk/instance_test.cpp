// Halvisk's instance block, its answers to the host's queries, its exports and
// the calls that an instance refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"
#include "halvisk/halvisk_data.h"
#include "halvisk_mixture.h"
#include "refusal.h"
#include "tab_separated.h"

namespace {

using halvisk_test::halvisk;
using halvisk_test::Mixture;

// Reinterprets the instance's opaque data pointer as the data block; the reference is only valid
// while `mixture` and its instance live.
const halvisk::HalviskData& block_of(const Mixture& mixture) {
  return *static_cast<const halvisk::HalviskData*>(mixture.data());
}

// The 42 property functions in function-table order.
std::vector<std::string> property_functions() {
  // The six phase functions come first, then the liquid and vapour fugacities in pairs for slots 1
  // to 18: 6 + 2 * 18 = 42 names, the order the function table uses.
  std::vector<std::string> names = {"rho_liq", "rho_vap", "h_liq",
                                    "h_vap",   "s_liq",   "s_vap"};
  for (int k = 1; k <= 18; ++k) {
    names.push_back("f" + std::to_string(k) + "_liq");
    names.push_back("f" + std::to_string(k) + "_vap");
  }
  return names;
}

// Database values of methane (ID 1) and water (ID 1921), as listed in the
// compound data file.
TEST(HalviskInstance, CopiesTheListedCompoundsIntoTheirSlots) {
  // Compounds take slots in list order, so methane lands in slot 0 and water in slot 1.
  const Mixture mixture(std::vector<int>{1, 1921});
  const halvisk::HalviskData& block = block_of(mixture);
  EXPECT_EQ(block.instance.component_count, 2);
  // Both IDs are in the database, so no unknown ID is recorded.
  EXPECT_EQ(block.instance.unknown_compound_id, 0);

  // Exact equality on doubles: each slot must hold the database value itself, not a recomputed or
  // converted one.
  EXPECT_EQ(block.Tcritical[0], 190.56);
  EXPECT_EQ(block.COSTLD[0], 0.09939);
  EXPECT_EQ(block.VPressureEN[0], 101);
  EXPECT_EQ(block.IGHf[0], -7.452e7);
  EXPECT_EQ(block.IGSo[0], 186270);
  EXPECT_EQ(block.IGCpRPPA[0], 37981);
  EXPECT_EQ(block.IGCpRPPE[0], 9.0711e-08);
  EXPECT_EQ(block.HVaporizationA[0], 14418000);
  EXPECT_EQ(block.HVaporizationE[0], -2.1286);
  EXPECT_EQ(block.HVaporizationTmax[0], 190.55);
  EXPECT_EQ(block.VPressureA[0], 39.98844);
  EXPECT_EQ(block.VPressureE[0], 2);
  EXPECT_EQ(block.SRKacentric[0], 0.0074);

  EXPECT_EQ(block.Tcritical[1], 647.14);
  EXPECT_EQ(block.COSTLD[1], 0.04357);
  EXPECT_EQ(block.VPressureEN[1], 101);
  EXPECT_EQ(block.SRKacentric[1], -0.65445);
}

TEST(HalviskInstance, ReadsHexadecimalIdsAndEndsTheListAtIdZero) {
  // The file holds label-ID pairs separated only by spaces; 0x781 is 1921 (water, Tcritical
  // 647.14), and the pair with ID 0 ends the list, so "c 1" is never read and only one slot is
  // filled.
  const Mixture hexadecimal(std::string("a 0x781 b 0 c 1"));
  EXPECT_EQ(block_of(hexadecimal).instance.component_count, 1);
  EXPECT_EQ(block_of(hexadecimal).Tcritical[0], 647.14);

  // An ID of 0 in the first pair ends the list before any compound is read, so methane after it is
  // ignored.
  const Mixture empty(std::string("a 0 b 1"));
  EXPECT_EQ(block_of(empty).instance.component_count, 0);
}

TEST(HalviskInstance, EighteenComponentsFillEverySlot) {
  // Eighteen distinct database IDs, one per slot, so no slot keeps its initial contents.
  const std::vector<int> ids = {1,  2,  3,  4,  5,  7,  8,  9,  11,
                                12, 13, 14, 15, 17, 18, 19, 20, 21};
  const Mixture mixture(ids);
  const halvisk::HalviskData& block = block_of(mixture);
  EXPECT_EQ(block.instance.component_count, 18);
  for (int i = 0; i < 18; ++i) {
    EXPECT_GT(block.Tcritical[i], 0) << "slot " << i;
    EXPECT_GT(block.COSTLD[i], 0) << "slot " << i;
  }
  EXPECT_EQ(block.Tcritical[1], 305.32);  // ethane, ID 2
}

TEST(HalviskQueries, DescribeTheLibraryAndLabelTheMoleFractions) {
  const Mixture mixture(std::vector<int>{1, 1921});
  // The same (0, 2) query carries both a description string and an integer.
  EXPECT_STREQ(halvisk().query(0, 2).strvalue,
               "Halvisk Property Package v0.9 by the Tavrel thermodynamics "
               "team <thermo@tavrel.example>");
  // Two components: the first 2n + 6 functions are offered.
  EXPECT_EQ(halvisk().query(0, 2).intvalue, 10);
  // Type 7 is the first function after the six phase functions.
  EXPECT_STREQ(halvisk().query(7, 1).strvalue, "f1_liq");
  EXPECT_EQ(halvisk().query(1, 6).intvalue, 4);
  // The 1003 and 1004 queries answer with the names of the first and second listed compounds.
  EXPECT_STREQ(halvisk().query(1, 1003).strvalue, "Methane");
  EXPECT_STREQ(halvisk().query(1, 1004).strvalue, "Water");
}

// The same 42-function table as Corvane's (the published one of the tests
// of the shared query code), whatever the component count.
TEST(HalviskQueries, FunctionTableIsTheMixtureLibrariesTable) {
  const Mixture mixture(std::vector<int>{1});
  // Each row of the table file holds the type, then the strings expected from queries (type, 1)
  // and (type, 2).
  const auto table = test_support::read_tab_separated(FUNCTION_TABLE);
  ASSERT_EQ(table.size(), 42u);
  for (const auto& row : table) {
    const int type = std::stoi(row.at(0));
    SCOPED_TRACE(row.at(1));
    EXPECT_STREQ(halvisk().query(type, 1).strvalue, row.at(1).c_str());
    EXPECT_STREQ(halvisk().query(type, 2).strvalue, row.at(2).c_str());
  }
  // Type 43 lies past the 42 rows, so the query reports no result.
  EXPECT_EQ(halvisk().query(43, 1).result, 0);
}

// Every name of the function table resolves to an export that computes.
TEST(HalviskExports, EveryPropertyFunctionAnswersThroughTheHost) {
  // Eighteen components are needed so that every fugacity from f1 to f18 has its slot and mole
  // fraction.
  std::vector<int> ids(18, 0);
  std::vector<double> x = {150, 2};
  for (int i = 0; i < 18; ++i) {
    ids[i] = i == 0 ? 1 : 2;  // methane, then ethane in every other slot
    // The argument vector is T = 150, P = 2, then 18 equal mole fractions of 1/18.
    x.push_back(1.0 / 18);
  }
  const Mixture mixture(ids);
  for (const std::string& name : property_functions()) {
    SCOPED_TRACE(name);
    // The full Hessian request is used, so every output the host can ask for is written.
    const host::Evaluation e = mixture(name, 2, x);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.errors.empty());
    EXPECT_TRUE(std::isfinite(e.value));
  }
}

// `text` is the exact error message the refused call must report.
struct Refusal {
  const char* what;
  std::vector<int> ids;
  const char* function;
  std::vector<double> x;
  std::string text;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

// With n components a phase function takes at most 2 + n arguments, and fk needs at least 2 + k;
// an unknown ID is refused even by a function that reads no block.
const Refusal kRefusals[] = {
    {"more mole fractions than components", {1, 2}, "rho_liq",
     {150, 1, 0.3, 0.3, 0.4},
     "4 or fewer arguments expected. Called with 5"},
    {"vapour function beyond the count", {1}, "s_vap", {150, 1, 0.5, 0.5},
     "3 or fewer arguments expected. Called with 4"},
    {"fugacity of a slot without mole fraction", {1, 2, 3}, "f3_liq",
     {150, 1, 0.5, 0.5}, "5 or more arguments expected. Called with 4"},
    {"vapour fugacity of a slot without mole fraction", {1, 2}, "f2_vap",
     {150, 1, 1}, "4 or more arguments expected. Called with 3"},
    {"unknown compound", {1, 99999}, "h_vap", {150, 1, 0.5, 0.5},
     "Compound ID 99999 is not in the database"},
    {"unknown compound, function that reads no block", {99999}, "rho_vap",
     {150, 1, 1}, "Compound ID 99999 is not in the database"},
    {"argument count", {1}, "f1_liq", {150, 1},
     "3 or more arguments expected. Called with 2"},
};

class HalviskRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(HalviskRefusal, ReportsAndWritesNothing) {
  const Refusal& r = GetParam();
  const Mixture mixture(r.ids);
  // Every refusal is checked at the full Hessian request.
  halvisk_test::expect_refusal(mixture, r.function, 2, r.x, r.text);
}

INSTANTIATE_TEST_SUITE_P(Calls, HalviskRefusal, ::testing::ValuesIn(kRefusals),
                         test_support::CaseName());

// The contract assertions name the function's own source unit.
TEST(HalviskContractDeathTest, AssertionsNameTheFunction) {
  const Mixture mixture(std::vector<int>{1});
  for (const char* name : {"rho_liq", "s_vap", "f7_vap", "f18_liq"}) {
    // Calls the raw export directly with every pointer null, so the host's argument checks are
    // bypassed and the function's own assertion on x fires.
    EXPECT_DEATH(halvisk().function(name)(mixture.data(), 0, 3, nullptr,
                                          nullptr, nullptr, nullptr, nullptr,
                                          nullptr),
                 std::string("Assertion failed: x != NULL, file ") + name +
                     ", line")
        << name;
  }
}

}  // namespace
