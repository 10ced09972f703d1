// Corvane's xcreate: the instance block built from the component file, the
// interaction-parameter file and the compound database.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>

#include "case_name.h"
#include "corvane/corvane_data.h"
#include "corvane_plugin.h"
#include "temp_directory.h"

namespace {

using corvane::CorvaneData;
using foundation_test::corvane;

// Creates an instance from the given files ("missing": no such file).
class CorvaneBlock {
 public:
  CorvaneBlock(const std::string& components, const std::string& interactions) {
    if (components != "missing") directory_.write("CorvaneID.txt", components);
    if (interactions != "missing") directory_.write("Corvaneaij.txt", interactions);
    instance_ = std::make_unique<host::Instance>(corvane());
  }
  const CorvaneData& operator*() const {
    return *static_cast<const CorvaneData*>(instance_->data());
  }
  const CorvaneData* operator->() const { return &**this; }

 private:
  test_support::ScopedWorkingDirectory directory_;
  std::unique_ptr<host::Instance> instance_;
};

// The per-slot data of one compound as the block must hold it.
struct SlotData {
  double Tcritical, Pcritical, Acentric;
  double IGCpRPPA, IGCpRPPB, IGCpRPPC, IGCpRPPD, IGCpRPPE;
  double IGHf, IGSo;
};

SlotData slot(const CorvaneData& b, int i) {
  return {b.Tcritical[i], b.Pcritical[i], b.Acentric[i],
          b.IGCpRPPA[i],  b.IGCpRPPB[i],  b.IGCpRPPC[i],
          b.IGCpRPPD[i],  b.IGCpRPPE[i],  b.IGHf[i], b.IGSo[i]};
}

void expect_slot(const CorvaneData& b, int i, const SlotData& e) {
  SCOPED_TRACE(testing::Message() << "slot " << i);
  const SlotData a = slot(b, i);
  EXPECT_EQ(a.Tcritical, e.Tcritical);
  EXPECT_EQ(a.Pcritical, e.Pcritical);
  EXPECT_EQ(a.Acentric, e.Acentric);
  EXPECT_EQ(a.IGCpRPPA, e.IGCpRPPA);
  EXPECT_EQ(a.IGCpRPPB, e.IGCpRPPB);
  EXPECT_EQ(a.IGCpRPPC, e.IGCpRPPC);
  EXPECT_EQ(a.IGCpRPPD, e.IGCpRPPD);
  EXPECT_EQ(a.IGCpRPPE, e.IGCpRPPE);
  EXPECT_EQ(a.IGHf, e.IGHf);
  EXPECT_EQ(a.IGSo, e.IGSo);
}

// Published values; the critical pressure in Pa times 1e-5 gives bar.
const SlotData kMethane = {190.56, 4599000 * 1e-5, 0.011, 37981, -74.622,
                           0.3019, -0.00028327, 9.0711e-08, -74520000, 186270};
const SlotData kWater = {647.14, 22064000 * 1e-5, 0.344, 33444.62, -5.799206,
                         0.0251681, -1.43103e-05, 2.76249e-09, -241814000,
                         188724};
const SlotData kEmptySlot = {};

// Every aij entry: `set` lists the (i, j) pairs of the upper triangle that
// hold a non-zero value; every other entry must be 0.
void expect_aij(const CorvaneData& b, const std::map<std::pair<int, int>, double>& set) {
  for (int i = 0; i < corvane::kSlots; ++i) {
    for (int j = 0; j < corvane::kSlots; ++j) {
      const auto found = set.find({std::min(i, j), std::max(i, j)});
      const double expected = found == set.end() ? 0.0 : found->second;
      EXPECT_EQ(b.aij[i][j], expected) << "aij[" << i << "][" << j << "]";
    }
  }
}

TEST(CorvaneBlock, MethaneAndWater) {
  const CorvaneBlock block("Methane 1\nWater 1921\n", "k12 0.1\n");
  EXPECT_EQ(block->instance.component_count, 2);
  EXPECT_EQ(block->instance.unknown_compound_id, 0);
  expect_slot(*block, 0, kMethane);
  EXPECT_EQ(block->Pcritical[0], 45.99);
  expect_slot(*block, 1, kWater);
  for (int i = 2; i < 18; ++i) expect_slot(*block, i, kEmptySlot);
  expect_aij(*block, {{{0, 1}, 0.1}});
}

struct InteractionCase {
  const char* what;
  std::string components;
  std::string interactions;  // "missing": no file
  std::map<std::pair<int, int>, double> aij;
};

void PrintTo(const InteractionCase& c, std::ostream* os) { *os << c.what; }

const char kThree[] = "A 1 B 2 C 3";

const InteractionCase kInteractionCases[] = {
    {"three components", kThree, "k12 0.1 k13 0.2 k23 0.3",
     {{{0, 1}, 0.1}, {{0, 2}, 0.2}, {{1, 2}, 0.3}}},
    {"line structure and notation", kThree, "k12\n\n -1.5e-2\tk13 +2. k23 .25E1",
     {{{0, 1}, -0.015}, {{0, 2}, 2.0}, {{1, 2}, 2.5}}},
    {"missing file", kThree, "missing", {}},
    {"too few values", kThree, "k12 0.1", {{{0, 1}, 0.1}}},
    // A value that does not convert stays 0, and reading goes on from where
    // it stopped: the word becomes the next label.
    {"unreadable value", kThree, "k12 abc k13 0.2", {{{1, 2}, 0.2}}},
    {"extra pairs not read", "A 1 B 2", "k12 0.1 k13 0.5 k23 0.7",
     {{{0, 1}, 0.1}}},
    {"one component, no file needed", "A 1", "missing", {}},
    {"no component, no file needed", "missing", "missing", {}},
    {"same compound twice", "A 1 B 1", "k12 0.05", {{{0, 1}, 0.05}}},
};

class InteractionFileTest : public ::testing::TestWithParam<InteractionCase> {};

TEST_P(InteractionFileTest, FillsTheSymmetricMatrixOfTheComponents) {
  const CorvaneBlock block(GetParam().components, GetParam().interactions);
  expect_aij(*block, GetParam().aij);
}

INSTANTIATE_TEST_SUITE_P(Files, InteractionFileTest,
                         ::testing::ValuesIn(kInteractionCases),
                         test_support::CaseName());

TEST(CorvaneBlock, SameCompoundTwiceFillsBothSlots) {
  const CorvaneBlock block("A 1921 B 1921", "k12 0.05");
  expect_slot(*block, 0, kWater);
  expect_slot(*block, 1, kWater);
}

// 18 components: 153 pairs in the order (1,2) .. (1,18), (2,3) .. (17,18);
// each value encodes its pair as 100 i + j (1-based).
TEST(CorvaneBlock, EighteenComponents) {
  std::string interactions;
  std::map<std::pair<int, int>, double> expected;
  for (int i = 1; i <= 18; ++i) {
    for (int j = i + 1; j <= 18; ++j) {
      interactions += "k" + std::to_string(i) + "_" + std::to_string(j) + " " +
                      std::to_string(100 * i + j) + "\n";
      expected[{i - 1, j - 1}] = 100 * i + j;
    }
  }
  ASSERT_EQ(expected.size(), 153u);
  const CorvaneBlock block(
      "a 1921 b 2 c 3 d 4 e 5 f 7 g 8 h 9 i 11 j 12 k 13 l 14 m 15 n 17 o 18 "
      "p 19 q 20 r 1",
      interactions);
  EXPECT_EQ(block->instance.component_count, 18);
  expect_slot(*block, 0, kWater);
  expect_slot(*block, 17, kMethane);
  for (int i = 1; i < 17; ++i) {
    EXPECT_GT(block->Tcritical[i], 0) << "slot " << i;
    EXPECT_GT(block->Pcritical[i], 0) << "slot " << i;
  }
  expect_aij(*block, expected);
}

// A listed ID the database does not hold: the block records the first such
// ID, its slot holds zeros and the known slots are filled as usual.
TEST(CorvaneBlock, UnknownCompound) {
  const CorvaneBlock block("A 1 B 99999 C 1921 D 6", "k12 0.1 k13 0.2 k14 0.3");
  EXPECT_EQ(block->instance.component_count, 4);
  EXPECT_EQ(block->instance.unknown_compound_id, 99999);
  expect_slot(*block, 0, kMethane);
  expect_slot(*block, 1, kEmptySlot);
  expect_slot(*block, 2, kWater);
  expect_slot(*block, 3, kEmptySlot);
}

TEST(CorvaneBlock, IdBeyondTheIntRangeIsUnknown) {
  const CorvaneBlock block("A 99999999999", "missing");
  EXPECT_EQ(block->instance.component_count, 1);
  EXPECT_EQ(block->instance.unknown_compound_id, INT_MAX);
}

TEST(CorvaneBlock, MissingComponentFileIsAnEmptyMixture) {
  const CorvaneBlock block("missing", "k12 0.1");
  EXPECT_EQ(block->instance.component_count, 0);
  EXPECT_EQ(block->instance.unknown_compound_id, 0);
  for (int i = 0; i < 18; ++i) expect_slot(*block, i, kEmptySlot);
  expect_aij(*block, {});
}

}  // namespace
