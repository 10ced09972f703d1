// Reading the component file: 18 reads of a label token and an integer with
// automatic base, the count rule, and the database row of each listed ID.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "case_name.h"
#include "compounds/component_file.h"
#include "temp_directory.h"

namespace {

constexpr char kFile[] = "ComponentTest.txt";

compounds::ComponentList read(const std::string& text) {
  const test_support::ScopedWorkingDirectory directory;
  directory.write(kFile, text);
  return compounds::read_component_file(kFile);
}

std::vector<int> ids_of(const compounds::ComponentList& list) {
  return std::vector<int>(std::begin(list.ids), std::end(list.ids));
}

// `leading` followed by zeros up to the 18 entries.
std::vector<int> ids(std::vector<int> leading) {
  leading.resize(18, 0);
  return leading;
}

struct FileCase {
  const char* what;
  std::string text;
  std::vector<int> ids;
  int count;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }

std::string eighteen_pairs_and_a_nineteenth() {
  std::string text;
  for (int k = 1; k <= 19; ++k) text += "C" + std::to_string(k) + " " + std::to_string(k) + "\n";
  return text;
}

const FileCase kFileCases[] = {
    {"one pair per line", "Methane 1\nWater 1921\n", ids({1, 1921}), 2},
    {"line structure does not matter", "Methane\t1 Water\n\n  1921", ids({1, 1921}), 2},
    {"hexadecimal and octal", "A 0x1F B 010 C 0X1f", ids({31, 8, 31}), 3},
    {"signs", "A +7 B -5", ids({7, -5}), 2},
    {"18 pairs, the 19th ignored", eighteen_pairs_and_a_nineteenth(),
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 18},
    {"empty file", "", ids({}), 0},
    {"first ID 0", "Nothing 0\nMethane 1\n", ids({0, 1}), 0},
    {"ID 0 ends the list", "First 1\nSecond 0\nThird 2\n", ids({1, 0, 2}), 1},
    {"two-word label", "Carbon dioxide 909\nWater 1921\n", ids({0, 909, 1921}), 0},
    {"label without ID", "Methane 1 Water", ids({1}), 1},
    {"largest int", "A 2147483647 B -2147483648 C 0x7fffffff",
     ids({INT_MAX, INT_MIN, INT_MAX}), 3},
    // Beyond the int range: saturated, so no compound matches.
    {"beyond int", "A 99999999999 B -99999999999 C 0x100000000",
     ids({INT_MAX, INT_MIN, INT_MAX}), 3},
};

class ComponentFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ComponentFileTest, ReadsIdsAndCount) {
  const compounds::ComponentList list = read(GetParam().text);
  EXPECT_EQ(ids_of(list), GetParam().ids);
  EXPECT_EQ(list.count, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Files, ComponentFileTest,
                         ::testing::ValuesIn(kFileCases),
                         test_support::CaseName());

// Within the int range the reader behaves exactly as 18 reads of the C
// library's "%*s %i", including where a failed read leaves the stream.
TEST(ComponentFile, AgreesWithTheCLibraryConversion) {
  const char* const texts[] = {
      "A 1 B 1921 C 909",
      "A 08 B 5",          // octal stops at 8, which becomes the next label
      "A 0x B 5",          // prefix without a hexadecimal digit
      "A 0xZ 7 B 5",
      "A - 5 B 6",         // a sign alone converts nothing
      "A +-3 B 4",
      "A 1e5 B 6",         // "e5" is taken as the next label
      "A 12abc 5 C 7",
      "A x B 2 C 3",       // a word where an ID should be
      "A 0 B 0x1a C 0777 D -0x10 E -010",
      "A\t\t3\r\nB\v4\fC 5",
      "only-a-label",
  };
  const test_support::ScopedWorkingDirectory directory;
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    directory.write(kFile, text);
    std::vector<int> expected(18, 0);
    std::FILE* file = std::fopen(kFile, "r");
    ASSERT_NE(file, nullptr);
    for (int& id : expected) {
      if (std::fscanf(file, "%*s %i", &id) == EOF) break;
    }
    std::fclose(file);
    EXPECT_EQ(ids_of(compounds::read_component_file(kFile)), expected);
  }
}

TEST(ComponentFile, MissingFileReadsAsAnEmptyList) {
  const test_support::ScopedWorkingDirectory directory;
  const compounds::ComponentList list =
      compounds::read_component_file("NoSuchFile.txt");
  EXPECT_EQ(ids_of(list), ids({}));
  EXPECT_EQ(list.count, 0);
}

// Each slot of the list finds its own database row; an ID the database does
// not hold finds none, and the first such ID is remembered.
TEST(ComponentFile, FindsTheDatabaseRowOfEachSlot) {
  struct Lookup {
    const char* text;
    int unknown_id;
    std::vector<int> rows;  // database row of each slot, -1 for none
  };
  const Lookup lookups[] = {
      {"Methane 1\nCarbon_dioxide 909\n", 0, {0, 199}},
      {"Methane 1\nWater 1921\nNone 6\nBig 99999\nMethane 1\n", 6,
       {0, 395, -1, -1, 0}},
  };
  const test_support::ScopedWorkingDirectory directory;
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.text);
    directory.write(kFile, lookup.text);
    const compounds::MixtureComponents components =
        compounds::load_components(kFile);
    EXPECT_EQ(components.instance.component_count,
              static_cast<int>(lookup.rows.size()));
    EXPECT_EQ(components.instance.unknown_compound_id, lookup.unknown_id);
    for (std::size_t i = 0; i < lookup.rows.size(); ++i) {
      EXPECT_EQ(components.rows[i], lookup.rows[i] < 0
                                        ? nullptr
                                        : &compounds::kCompoundDatabase[lookup.rows[i]])
          << "slot " << i;
    }
  }
}

}  // namespace
