// The compiled compound database and compound table against the published
// list of IDs and names, the three telling rows and the documented facts of
// the data (ranges, the rows holding zeros and special equation numbers).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "compounds/compound_database.h"
#include "tab_separated.h"

namespace {

using compounds::CompoundRecord;
using compounds::kCompoundCount;
using compounds::kCompoundDatabase;
using compounds::kCompoundTable;

// One row of the published list: the compound ID parsed as an int and the name kept exactly as
// written.
struct NamedCompound {
  int id;
  std::string name;
};

// compound_names.tsv: the published list of every compound, ID and name.
std::vector<NamedCompound> published_compounds() {
  std::vector<NamedCompound> list;
  for (const auto& fields : test_support::read_tab_separated(COMPOUND_NAMES)) {
    // The first field is parsed with std::stoi and the second is kept as text. A line with fewer
    // than two fields makes at() throw, and a non-numeric ID makes stoi throw, so a malformed list
    // fails the test instead of adding a default row.
    list.push_back({std::stoi(fields.at(0)), fields.at(1)});
  }
  return list;
}

// kCompoundTable is one entry longer than the database: entry 0 is an "Empty" placeholder with ID
// 0. Published compound p (1-based) therefore sits at kCompoundTable[p] and at kCompoundDatabase[p
// - 1]; for p = 1 that is table entry 1 and database row 0.
TEST(CompoundTable, HoldsEveryPublishedCompoundInDatabaseOrder) {
  const std::vector<NamedCompound> published = published_compounds();
  // Both sizes are asserted before the loop because it indexes published[p - 1] and
  // kCompoundTable[p] up to 430 without bounds checks.
  ASSERT_EQ(published.size(), 430u);
  ASSERT_EQ(kCompoundCount, 430);
  EXPECT_EQ(kCompoundTable[0].IDdata, 0);
  EXPECT_STREQ(kCompoundTable[0].CompoundName, "Empty");
  for (int p = 1; p <= 430; ++p) {
    const NamedCompound& compound = published[p - 1];
    SCOPED_TRACE(compound.name);
    EXPECT_EQ(kCompoundTable[p].IDdata, compound.id);
    // CompoundName is compared with a std::string, so the characters are compared, not the
    // pointers.
    EXPECT_EQ(kCompoundTable[p].CompoundName, compound.name);
    EXPECT_EQ(kCompoundDatabase[p - 1].IDcompund, compound.id);
    // Lookup by ID through compound_name must reach the same text as indexing the table directly.
    const char* name = compounds::compound_name(compound.id);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name), compound.name);
    // Every published name must fit in 30 characters; a longer name in the list fails here.
    EXPECT_LE(compound.name.size(), 30u);
  }
}

// A strictly increasing ID sequence also proves the IDs are distinct.
TEST(CompoundDatabase, RowsAscendByDistinctIntegralIds) {
  for (int row = 1; row < kCompoundCount; ++row) {
    EXPECT_LT(kCompoundDatabase[row - 1].IDcompund, kCompoundDatabase[row].IDcompund)
        << "row " << row;
  }
  for (const CompoundRecord& record : kCompoundDatabase) {
    // IDcompund is a floating-point column, usable as a `double CompoundRecord::*` below. The
    // round trip through int accepts 909.0 but would reject 909.5.
    EXPECT_EQ(record.IDcompund, static_cast<int>(record.IDcompund));
  }
  // The end IDs are pinned: 1 in row 0 and 28366 in the last row, matching the lookup cases below.
  EXPECT_EQ(kCompoundDatabase[0].IDcompund, 1);
  EXPECT_EQ(kCompoundDatabase[kCompoundCount - 1].IDcompund, 28366);
}

// The expected outcome of both lookups for one ID; row indexes kCompoundDatabase.
struct Lookup {
  int id;
  int row;  // -1: no row
  const char* name;  // null: no name
};

TEST(CompoundDatabase, FindsRowsAndNamesByExactId) {
  // ID 0 has a name ("Empty") but no database row. ID 6 lies inside the ID range but is absent.
  // 28367 is one past the last ID. The int extremes and -1 must give null rather than wrap or
  // overflow.
  const Lookup lookups[] = {
      {1, 0, "Methane"},          {909, 199, "Carbon dioxide"},
      {1921, 395, "Water"},       {28366, 429, "DiEthyl Carbonate"},
      {0, -1, "Empty"},           {6, -1, nullptr},
      {28367, -1, nullptr},       {INT_MAX, -1, nullptr},
      {-1, -1, nullptr},          {INT_MIN, -1, nullptr},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.id);
    const CompoundRecord* row = compounds::find_compound(lookup.id);
    // The comparison is by address, so find_compound must return a pointer into kCompoundDatabase
    // itself; row 199 means &kCompoundDatabase[199].
    EXPECT_EQ(row, lookup.row < 0 ? nullptr : &kCompoundDatabase[lookup.row]);
    const char* name = compounds::compound_name(lookup.id);
    if (lookup.name == nullptr) {
      EXPECT_EQ(name, nullptr);
    } else {
      ASSERT_NE(name, nullptr);
      EXPECT_STREQ(name, lookup.name);
    }
  }
}

// Methane, carbon dioxide and water, every used column, values as published.
TEST(CompoundDatabase, TellingRowsExactly) {
  struct Row {
    int index;
    CompoundRecord expected;
  };
  // Each inner brace list fills CompoundRecord's members positionally, so the numbers must follow
  // the member declaration order. The member-by-member comparisons below would expose a shifted
  // value.
  const Row rows[] = {
      {0, {1, 190.56, 4599000, 0.011, -74520000, 186270,
           101, 39.98844, -1337.308, -3.580049, 3.20698e-05, 2,
           14418000, 2.3055, -5.4199, 5.658, -2.1286, 190.55,
           0.09939, 0.0074,
           37981, -74.622, 0.3019, -0.00028327, 9.0711e-08}},
      {199, {909, 304.21, 7383000, 0.223621, -393510000, 213677,
             101, 95.478, -4070, -12.07, 2.9505e-05, 2,
             21092000, 0.35366, -0.46134, 0.43554, 0.037671, 304.21,
             0.104698, 0.231,
             19800, 73.44, -0.05602, 1.715e-05, 0}},
      {395, {1921, 647.14, 22064000, 0.344, -241814000, 188724,
             101, 74.55502, -7295.586, -7.442448, 4.2881e-06, 2,
             59640000, 0.86515, -1.1134, 0.67764, -0.026925, 647.28,
             0.04357, -0.65445,
             33444.62, -5.799206, 0.0251681, -1.43103e-05, 2.76249e-09}},
  };
  for (const Row& row : rows) {
    const CompoundRecord& a = kCompoundDatabase[row.index];
    const CompoundRecord& e = row.expected;
    SCOPED_TRACE(e.IDcompund);
    // Every comparison is exact, not within a tolerance: each compiled value must be the double
    // nearest the published literal.
    EXPECT_EQ(a.IDcompund, e.IDcompund);
    EXPECT_EQ(a.Tcritical, e.Tcritical);
    EXPECT_EQ(a.Pcritical, e.Pcritical);
    EXPECT_EQ(a.Acentric, e.Acentric);
    EXPECT_EQ(a.IGHf, e.IGHf);
    EXPECT_EQ(a.IGSo, e.IGSo);
    EXPECT_EQ(a.VPressureEN, e.VPressureEN);
    EXPECT_EQ(a.VPressureA, e.VPressureA);
    EXPECT_EQ(a.VPressureB, e.VPressureB);
    EXPECT_EQ(a.VPressureC, e.VPressureC);
    EXPECT_EQ(a.VPressureD, e.VPressureD);
    EXPECT_EQ(a.VPressureE, e.VPressureE);
    EXPECT_EQ(a.HVaporizationA, e.HVaporizationA);
    EXPECT_EQ(a.HVaporizationB, e.HVaporizationB);
    EXPECT_EQ(a.HVaporizationC, e.HVaporizationC);
    EXPECT_EQ(a.HVaporizationD, e.HVaporizationD);
    EXPECT_EQ(a.HVaporizationE, e.HVaporizationE);
    EXPECT_EQ(a.HVaporizationTmax, e.HVaporizationTmax);
    EXPECT_EQ(a.COSTLD, e.COSTLD);
    EXPECT_EQ(a.SRKacentric, e.SRKacentric);
    EXPECT_EQ(a.IGCpRPPA, e.IGCpRPPA);
    EXPECT_EQ(a.IGCpRPPB, e.IGCpRPPB);
    EXPECT_EQ(a.IGCpRPPC, e.IGCpRPPC);
    EXPECT_EQ(a.IGCpRPPD, e.IGCpRPPD);
    EXPECT_EQ(a.IGCpRPPE, e.IGCpRPPE);
  }
}

using Column = double CompoundRecord::*;

// Rows where a column holds a given value: the published IDs, or only their
// number where the IDs are not listed.
struct ValueRows {
  const char* column_name;
  Column column;
  double value;
  // When this set is empty, only the count is checked.
  std::set<int> ids;
  std::size_t count;
};

TEST(CompoundDatabase, RowsWithZerosAndSpecialEquationNumbers) {
  // Order inside a set literal does not matter: std::set sorts, so 1903 listed after 13125 is
  // fine. The three VPressureEN counts, 421 + 7 + 2, add up to the 430 rows, so every row uses one
  // of these three equation numbers.
  const ValueRows cases[] = {
      {"VPressureEN", &CompoundRecord::VPressureEN, 101, {}, 421},
      {"VPressureEN", &CompoundRecord::VPressureEN, 10,
       {1723, 1724, 13125, 22587, 23498, 27991, 28366}, 7},
      {"VPressureEN", &CompoundRecord::VPressureEN, 200, {20101, 22158}, 2},
      {"COSTLD", &CompoundRecord::COSTLD, 0, {73, 102, 1231, 1287, 1289, 1810}, 6},
      {"SRKacentric", &CompoundRecord::SRKacentric, 0,
       {102, 1287, 1289, 1741, 1801, 1810}, 6},
      {"Acentric", &CompoundRecord::Acentric, 0, {915}, 1},
      {"IGHf", &CompoundRecord::IGHf, 0,
       {901, 902, 905, 913, 914, 915, 917, 918, 919, 920, 959}, 11},
      {"IGCpRPPB", &CompoundRecord::IGCpRPPB, 0, {914, 919, 920, 959, 13125}, 5},
      {"IGCpRPPC", &CompoundRecord::IGCpRPPC, 0, {914, 919, 920, 959, 13125}, 5},
      {"IGCpRPPD", &CompoundRecord::IGCpRPPD, 0,
       {914, 919, 920, 959, 13125, 1903}, 6},
      {"IGCpRPPE", &CompoundRecord::IGCpRPPE, 0, {}, 275},
      {"HVaporizationC", &CompoundRecord::HVaporizationC, 0, {}, 18},
      {"HVaporizationD", &CompoundRecord::HVaporizationD, 0, {}, 19},
      {"HVaporizationE", &CompoundRecord::HVaporizationE, 0, {}, 23},
  };
  for (const ValueRows& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column_name << " == " << c.value);
    std::set<int> ids;
    for (const CompoundRecord& record : kCompoundDatabase) {
      // Matching is exact double equality. That suits the integral equation numbers and zeros held
      // here.
      if (record.*c.column == c.value) ids.insert(static_cast<int>(record.IDcompund));
    }
    // The count is checked even when the IDs are listed, so a miscounted expectation is caught
    // too.
    EXPECT_EQ(ids.size(), c.count);
    if (!c.ids.empty()) {
      EXPECT_EQ(ids, c.ids);
    }
  }
}

TEST(CompoundDatabase, ValueRangesOfTheUsedColumns) {
  struct Range {
    const char* column_name;
    Column column;
    double low, high;
  };
  const Range ranges[] = {
      {"Tcritical", &CompoundRecord::Tcritical, 5.19, 979},
      {"Pcritical", &CompoundRecord::Pcritical, 227000, 22064000},
      {"Acentric", &CompoundRecord::Acentric, -0.39, 1.544133},
      {"IGHf", &CompoundRecord::IGHf, -1209000000, 304600000},
      {"IGSo", &CompoundRecord::IGSo, 126044, 1629362},
      {"HVaporizationA", &CompoundRecord::HVaporizationA, 191120, 419340000},
      {"HVaporizationTmax", &CompoundRecord::HVaporizationTmax, 5.18, 979},
      {"COSTLD", &CompoundRecord::COSTLD, 0, 1.897158},
      {"SRKacentric", &CompoundRecord::SRKacentric, -0.65445, 1.7224},
  };
  for (const Range& range : ranges) {
    SCOPED_TRACE(range.column_name);
    // std::minmax_element returns the first smallest and the last largest element. Only the column
    // values are compared, so which row wins a tie does not matter.
    const auto [low, high] = std::minmax_element(
        std::begin(kCompoundDatabase), std::end(kCompoundDatabase),
        [&](const CompoundRecord& a, const CompoundRecord& b) {
          return a.*range.column < b.*range.column;
        });
    // These bounds agree with the other tests. COSTLD's low of 0 matches its six zero rows,
    // SRKacentric's low of -0.65445 is water's value, and Tcritical and HVaporizationTmax both top
    // out at 979.
    EXPECT_EQ((*low).*range.column, range.low);
    EXPECT_EQ((*high).*range.column, range.high);
  }
}

// Every used column of every row holds the number of the data file, read
// here independently of the build's generator.
TEST(CompoundDatabase, EveryRowMatchesTheDataFile) {
  struct NamedColumn {
    const char* name;
    Column column;
  };
  const NamedColumn columns[] = {
      {"IDcompund", &CompoundRecord::IDcompund},
      {"Tcritical", &CompoundRecord::Tcritical},
      {"Pcritical", &CompoundRecord::Pcritical},
      {"Acentric", &CompoundRecord::Acentric},
      {"IGHf", &CompoundRecord::IGHf},
      {"IGSo", &CompoundRecord::IGSo},
      {"VPressureEN", &CompoundRecord::VPressureEN},
      {"VPressureA", &CompoundRecord::VPressureA},
      {"VPressureB", &CompoundRecord::VPressureB},
      {"VPressureC", &CompoundRecord::VPressureC},
      {"VPressureD", &CompoundRecord::VPressureD},
      {"VPressureE", &CompoundRecord::VPressureE},
      {"HVaporizationA", &CompoundRecord::HVaporizationA},
      {"HVaporizationB", &CompoundRecord::HVaporizationB},
      {"HVaporizationC", &CompoundRecord::HVaporizationC},
      {"HVaporizationD", &CompoundRecord::HVaporizationD},
      {"HVaporizationE", &CompoundRecord::HVaporizationE},
      {"HVaporizationTmax", &CompoundRecord::HVaporizationTmax},
      {"COSTLD", &CompoundRecord::COSTLD},
      {"SRKacentric", &CompoundRecord::SRKacentric},
      {"IGCpRPPA", &CompoundRecord::IGCpRPPA},
      {"IGCpRPPB", &CompoundRecord::IGCpRPPB},
      {"IGCpRPPC", &CompoundRecord::IGCpRPPC},
      {"IGCpRPPD", &CompoundRecord::IGCpRPPD},
      {"IGCpRPPE", &CompoundRecord::IGCpRPPE},
  };
  const auto lines = test_support::read_tab_separated(COMPOUND_DATA);
  // The file has one header line plus one line per compound: 1 + 430 = 431 lines.
  ASSERT_EQ(lines.size(), 1u + kCompoundCount);
  const std::vector<std::string>& header = lines[0];
  for (int row = 0; row < kCompoundCount; ++row) {
    const std::vector<std::string>& fields = lines[1 + row];
    for (const NamedColumn& c : columns) {
      // The column index is found by header name, so the file's column order does not matter. A
      // name absent from the header gives header.size(), which the next assertion rejects when the
      // line has no more fields than the header.
      const auto index = std::find(header.begin(), header.end(), c.name) - header.begin();
      ASSERT_LT(static_cast<std::size_t>(index), fields.size()) << c.name;
      // std::strtod reads exponent forms such as 9.0711e-08 and returns 0 for text it cannot
      // parse, so an empty cell matches a stored zero.
      EXPECT_EQ(kCompoundDatabase[row].*c.column,
                std::strtod(fields[index].c_str(), nullptr))
          << c.name << " of row " << row;
    }
  }
}

// The units: methane's ideal-gas heat capacity at 300 K is about
// 35.9 J/(mol K), the polynomial giving J/(kmol K).
TEST(CompoundDatabase, HeatCapacityPolynomialIsOnAKmolBasis) {
  // Row 0 is methane, ID 1, as the lookup test checks.
  const CompoundRecord& methane = kCompoundDatabase[0];
  const double T = 300;
  // Horner form of A + B T + C T^2 + D T^3 + E T^4. At T = 300: 37981 - 22386.6 + 27171 - 7648.29
  // + 734.76 ≈ 35851.9.
  const double cp = methane.IGCpRPPA + T * (methane.IGCpRPPB +
                    T * (methane.IGCpRPPC + T * (methane.IGCpRPPD +
                    T * methane.IGCpRPPE)));
  // Dividing by 1000 turns per-kmol into per-mol: 35851.9 / 1000 ≈ 35.85, inside 0.05 of 35.9.
  EXPECT_NEAR(cp / 1000, 35.9, 0.05);
}

}  // namespace
