// querylibrary of Corvane: the library questions, the 42-function table and
// the argument labels taken from the component file on every call.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "case_name.h"
#include "corvane_plugin.h"
#include "tab_separated.h"
#include "temp_directory.h"

namespace {

using foundation_test::corvane;

// Paired with result 0 and intvalue -1, this text marks a question the library does not answer.
constexpr char kBadParameters[] = "Bad parameter(s)";

// Null maps to printable text, so null and non-null strvalue compare through one EXPECT_EQ and
// show readably on failure.
std::string text(const char* s) { return s == nullptr ? "(null)" : s; }

// Expects the answer (result, intvalue, strvalue); a null `str` expects null.
void expect_answer(int type, int kind, int result, int value, const char* str) {
  SCOPED_TRACE(testing::Message() << "type " << type << ", kind " << kind);
  const host::QueryAnswer answer = corvane().query(type, kind);
  EXPECT_EQ(answer.result, result);
  EXPECT_EQ(answer.intvalue, value);
  EXPECT_EQ(text(answer.strvalue), text(str));
}

void expect_unanswered(int type, int kind) {
  expect_answer(type, kind, 0, -1, kBadParameters);
}

// Library kind 2: the number of functions meaningful for the listed mixture.
int function_count() {
  // Type 0 with kind 2 is a library question, answered with result 1.
  const host::QueryAnswer answer = corvane().query(0, 2);
  EXPECT_EQ(answer.result, 1);
  return answer.intvalue;
}

struct TableRow {
  int number;
  std::string name;
  std::string description;
};

// function_table.tsv: number, name and description of every function.
std::vector<TableRow> published_table() {
  std::vector<TableRow> rows;
  for (const auto& fields : test_support::read_tab_separated(FUNCTION_TABLE)) {
    rows.push_back({std::stoi(fields.at(0)), fields.at(1), fields.at(2)});
  }
  return rows;
}

// Each test gets its own working directory; list() overwrites the component file there.
class QueryTest : public ::testing::Test {
 protected:
  void list(const std::string& component_file) {
    directory_.write("CorvaneID.txt", component_file);
  }
  test_support::ScopedWorkingDirectory directory_;
};

TEST_F(QueryTest, LibraryQuestions) {
  list("Methane 1\nWater 1921\n");
  const std::string prefix = "Corvane Property Package v0.9 by ";
  // Type 0 and negative types, down to INT_MIN, all get the same library answers.
  for (const int type : {0, -1, INT_MIN}) {
    expect_answer(type, 0, 1, 2, nullptr);
    expect_answer(type, 1, 1, 1, "Tavrel Development Corporation");
    expect_answer(type, 3, 1, 0, nullptr);
    const host::QueryAnswer description = corvane().query(type, 2);
    EXPECT_EQ(description.result, 1);
    EXPECT_EQ(description.intvalue, 10);
    ASSERT_NE(description.strvalue, nullptr);
    EXPECT_EQ(std::string(description.strvalue).substr(0, prefix.size()), prefix);
    EXPECT_GT(std::string(description.strvalue).size(), prefix.size());
    // Kind 4 is refused for the library, although it is answered for every function.
    for (const int kind : {-1, 4, 8, 1001, INT_MIN, INT_MAX}) {
      expect_unanswered(type, kind);
    }
  }
}

TEST_F(QueryTest, EveryFunctionOfTheTable) {
  list("Methane 1\nWater 1921\n");
  const std::vector<TableRow> table = published_table();
  ASSERT_EQ(table.size(), 42u);
  // Kinds 1001 and 1002 label the two leading arguments. Kinds 1003 + i label compound slot i for
  // 18 slots, up to 1020, so with two compounds kinds 1005 to 1020 are "Empty".
  for (const TableRow& row : table) {
    expect_answer(row.number, 1, 1, 0, row.name.c_str());
    expect_answer(row.number, 2, 1, 0, row.description.c_str());
    expect_answer(row.number, 3, 1, 0, nullptr);
    expect_answer(row.number, 4, 1, 1, nullptr);
    expect_answer(row.number, 5, 1, 0, nullptr);
    expect_answer(row.number, 6, 1, 4, nullptr);
    expect_answer(row.number, 7, 1, 4, nullptr);
    expect_answer(row.number, 8, 1, 2, nullptr);
    expect_answer(row.number, 1001, 1, 1, "Temperature [K]");
    expect_answer(row.number, 1002, 1, 1, "Pressure [bar]");
    expect_answer(row.number, 1003, 1, 1, "Methane");
    expect_answer(row.number, 1004, 1, 1, "Water");
    for (int kind = 1005; kind <= 1020; ++kind) {
      expect_answer(row.number, kind, 1, 1, "Empty");
    }
    for (const int kind : {0, 9, 1000, 1021, -1, INT_MIN, INT_MAX}) {
      expect_unanswered(row.number, kind);
    }
  }
}

TEST_F(QueryTest, NoFunctionBeyondTheTable) {
  list("Methane 1\n");
  // Function numbers stop at 42; anything above refuses every kind.
  for (const int type : {43, 44, INT_MAX}) {
    for (const int kind : {0, 1, 2, 6, 1001}) expect_unanswered(type, kind);
  }
}

struct ListCase {
  const char* what;
  std::string component_file;  // "missing": no file at all
  int functions;               // library kind 2
  int arguments;               // function kinds 6 and 7
  std::vector<const char*> labels;  // kinds 1003 .. 1020; null: no name
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

// The labels given are padded with "Empty" to the 18 slots.
std::vector<const char*> labels(std::vector<const char*> leading) {
  leading.resize(18, "Empty");
  return leading;
}

// Arguments are 2 + n and functions are 6 + 2n for n compounds. Methane and water give 4 and 10.
// ID 0 stops the count at n = 1 (3, 8), yet later IDs are still labelled. An unknown ID still
// counts (n = 3: 5, 12) but labels null. The nineteenth ID gets no slot: n = 18 gives 20 and 42.
const ListCase kListCases[] = {
    {"methane and water", "Methane 1\nWater 1921\n", 10, 4,
     labels({"Methane", "Water"})},
    {"empty file", "", 6, 2, labels({})},
    {"all zeros", "A 0 B 0 C 0", 6, 2, labels({})},
    {"missing file", "missing", 6, 2, labels({})},
    {"ID 0 ends the list, later IDs still labelled", "First 1 Second 0 Third 2",
     8, 3, labels({"Methane", "Empty", "Ethane"})},
    {"ID the table lacks", "Methane 1 Unknown 6 Water 1921", 12, 5,
     labels({"Methane", nullptr, "Water"})},
    {"eighteen compounds",
     "a 1 b 2 c 3 d 4 e 5 f 7 g 8 h 9 i 11 j 12 k 13 l 14 m 15 n 17 o 18 "
     "p 19 q 20 r 909 s 1921",
     42, 20,
     {"Methane", "Ethane", "Propane", "Isobutane", "N-butane", "N-pentane",
      "Isopentane", "Neopentane", "N-hexane", "2-methylpentane",
      "3-methylpentane", "2,2-dimethylbutane", "2,3-dimethylbutane",
      "N-heptane", "2-methylhexane", "3-methylhexane", "3-ethylpentane",
      "Carbon dioxide"}},
};

class QueryListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(QueryListTest, CountAndLabelsFollowTheComponentFile) {
  const ListCase& c = GetParam();
  const test_support::ScopedWorkingDirectory directory;
  if (c.component_file != "missing") directory.write("CorvaneID.txt", c.component_file);
  EXPECT_EQ(function_count(), c.functions);
  // Three function numbers get identical answers: counts and labels depend on the file, not on the
  // function.
  for (const int type : {1, 7, 42}) {
    expect_answer(type, 6, 1, c.arguments, nullptr);
    expect_answer(type, 7, 1, c.arguments, nullptr);
    for (int slot = 0; slot < 18; ++slot) {
      expect_answer(type, 1003 + slot, 1, 1, c.labels[slot]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, QueryListTest, ::testing::ValuesIn(kListCases),
                         test_support::CaseName());

// The file is read on every call: a changed file changes the answers at once.
TEST_F(QueryTest, ReadsTheComponentFileOnEveryCall) {
  list("Methane 1\nWater 1921\n");
  EXPECT_EQ(function_count(), 10);
  expect_answer(5, 1003, 1, 1, "Methane");
  // Texts handed out stay valid: the host may keep the pointer.
  const char* kept = corvane().query(5, 1003).strvalue;
  list("Water 1921\n");
  EXPECT_EQ(function_count(), 8);
  // One compound leaves 2 + 1 = 3 arguments and 6 + 2 = 8 functions.
  expect_answer(5, 6, 1, 3, nullptr);
  expect_answer(5, 1003, 1, 1, "Water");
  expect_answer(5, 1004, 1, 1, "Empty");
  EXPECT_STREQ(kept, "Methane");
}

}  // namespace
