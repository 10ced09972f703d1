// querylibrary asked every type/kind combination in a range around its
// tables, and the int extremes: it answers exactly the protocol's questions
// (library kinds 0 to 3; function kinds 1 to 8 and the argument labels) and
// leaves -1 and "Bad parameter(s)" for every other one, with readable texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "library_table.h"
#include "temp_directory.h"

namespace {

using test_support::LibraryUnderTest;

// Function numbers of each library's table.
int table_size(const LibraryUnderTest& library) {
  return library.is_mixture() ? 42 : 9;
}

// Argument labels that function `type` answers (kinds 1001 onwards).
int label_count(const LibraryUnderTest& library, int type) {
  if (library.is_mixture()) return 20;  // T, P and all 18 slots, whatever n
  return type == 1 ? 1 : 2;             // Tsat_p takes the pressure only
}

bool is_answered(const LibraryUnderTest& library, int type, int kind) {
  if (type <= 0) return kind >= 0 && kind <= 3;
  if (type > table_size(library)) return false;
  return (kind >= 1 && kind <= 8) ||
         (kind >= 1001 && kind <= 1000 + label_count(library, type));
}

std::vector<int> around(std::initializer_list<int> centres, int reach) {
  std::vector<int> values = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
  for (int centre : centres) {
    for (int v = centre - reach; v <= centre + reach; ++v) values.push_back(v);
  }
  return values;
}

class QueryMisuse : public ::testing::TestWithParam<LibraryUnderTest> {};

TEST_P(QueryMisuse, AnswersExactlyTheProtocolsQuestions) {
  const LibraryUnderTest& library = GetParam();
  const test_support::ScopedWorkingDirectory directory;
  if (library.is_mixture()) {
    directory.write(library.component_file, "Methane 1\nAbsent 6\nWater 1921\n");
  }
  const host::Plugin plugin(library.path);
  const std::vector<int> types = around({0, table_size(library)}, 4);
  const std::vector<int> kinds = around({0, 8, 1000, 1020}, 4);
  for (int type : types) {
    for (int kind : kinds) {
      const host::QueryAnswer answer = plugin.query(type, kind);
      const bool answered = is_answered(library, type, kind);
      ASSERT_EQ(answer.result, answered ? 1 : 0) << "type " << type << " kind " << kind;
      if (!answered) {
        ASSERT_EQ(answer.intvalue, -1) << "type " << type << " kind " << kind;
        ASSERT_STREQ(answer.strvalue, "Bad parameter(s)")
            << "type " << type << " kind " << kind;
      } else if (answer.strvalue != nullptr) {
        // A text that is handed out must be readable to its end.
        ASSERT_LT(std::strlen(answer.strvalue), 256u)
            << "type " << type << " kind " << kind;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, QueryMisuse,
                         ::testing::ValuesIn(test_support::kLibraries),
                         [](const auto& info) { return std::string(info.param.name); });

class MissingComponentFile : public ::testing::TestWithParam<LibraryUnderTest> {};

// A component file that is missing or cannot be read as a file reads as an
// empty list: querylibrary offers the six mixture functions with two
// arguments, and an instance refuses every call with a mole fraction.
TEST_P(MissingComponentFile, ReadsAsAnEmptyList) {
  const LibraryUnderTest& library = GetParam();
  for (const bool as_directory : {false, true}) {
    const test_support::ScopedWorkingDirectory directory;
    if (as_directory) {
      std::filesystem::create_directory(directory.path() / library.component_file);
    }
    const host::Plugin plugin(library.path);
    EXPECT_EQ(plugin.query(0, 2).intvalue, 6);
    EXPECT_EQ(plugin.query(1, 6).intvalue, 2);
    EXPECT_STREQ(plugin.query(1, 1003).strvalue, "Empty");
    const host::Instance instance(plugin);
    const host::Evaluation result = instance.evaluate("rho_liq", 2, {300, 1, 1});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].text, "2 or fewer arguments expected. Called with 3");
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, MissingComponentFile,
                         ::testing::Values(test_support::kLibraries[0],
                                           test_support::kLibraries[1]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
