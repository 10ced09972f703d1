// Brimsel answers the host's questions from its nine-function table; every
// question it does not answer returns 0 with -1 and "Bad parameter(s)".
#include <gtest/gtest.h>

#include <string>

#include "brimsel_library.h"
#include "case_name.h"

namespace {

using brimsel_test::plugin;

// The text every rejected question carries, together with result 0 and intvalue -1.
constexpr char kBad[] = "Bad parameter(s)";

// One question (type, kind) and the answer it should get; type 0 or below asks about the library,
// and types 1 to 9 ask about the function in that row of the table.
struct Question {
  int type;
  int kind;
  int result;
  int intvalue;
  const char* strvalue;  // null: a null text is expected
};

// Names the case by its question alone, so two cases with the same type and kind print alike.
void PrintTo(const Question& q, std::ostream* os) {
  *os << "type " << q.type << " kind " << q.kind;
}

// Queries go through plugin() alone and evaluate nothing, so the BrimselTest fixture is not
// needed.
class BrimselQuery : public ::testing::TestWithParam<Question> {};

TEST_P(BrimselQuery, AnswersFromItsTable) {
  const Question& q = GetParam();
  const host::QueryAnswer a = plugin().query(q.type, q.kind);
  EXPECT_EQ(a.result, q.result);
  EXPECT_EQ(a.intvalue, q.intvalue);
  // A null expected text requires a null answer, not an empty string.
  if (q.strvalue == nullptr) {
    EXPECT_EQ(a.strvalue, nullptr);
  } else {
    // ASSERT ends the case here, so EXPECT_STREQ is never handed a null answer.
    ASSERT_NE(a.strvalue, nullptr);
    EXPECT_STREQ(a.strvalue, q.strvalue);
  }
}

// Kinds 0 to 3 of the library are answered, while kind 4 and a negative kind are rejected; a
// negative type is read as type 0.
const Question kLibraryQuestions[] = {
    {0, 0, 1, 2, nullptr},
    {0, 1, 1, 1, "Tavrel Development Corporation"},
    {0, 2, 1, 9,
     "Brimsel Property Package v0.9 by the Tavrel thermodynamics team "
     "<thermo@tavrel.example>"},
    {0, 3, 1, 0, nullptr},
    {0, 4, 0, -1, kBad},
    {-5, 0, 1, 2, nullptr},  // a negative type asks about the library
    {0, -1, 0, -1, kBad},
};
INSTANTIATE_TEST_SUITE_P(Library, BrimselQuery,
                         ::testing::ValuesIn(kLibraryQuestions),
                         test_support::CaseName());

// Kinds 1001 and 1002 label the arguments, so 1002 is rejected for the one-argument Tsat_p (type
// 1) but answered for Htit_px (type 4); kind 0, kind 9, kinds 1000 and 1003, and type 10, past the
// nine rows, are rejected.
const Question kFunctionQuestions[] = {
    {1, 1, 1, 0, "Tsat_p"},
    {1, 2, 1, 0, "Saturation Temperature [K]"},
    {1, 3, 1, 0, nullptr},
    {1, 4, 1, 1, nullptr},
    {1, 5, 1, 0, nullptr},
    {1, 6, 1, 1, nullptr},
    {1, 7, 1, 1, nullptr},
    {1, 8, 1, 2, nullptr},
    {1, 1001, 1, 1, "P [bar]"},
    {1, 1002, 0, -1, kBad},  // Tsat_p has one argument
    {4, 1002, 1, 1, "x"},
    {9, 6, 1, 2, nullptr},
    {1, 0, 0, -1, kBad},
    {5, 0, 0, -1, kBad},
    {9, 0, 0, -1, kBad},
    {2, 9, 0, -1, kBad},
    {2, 1000, 0, -1, kBad},
    {2, 1003, 0, -1, kBad},
    {3, -1, 0, -1, kBad},
    {10, 1, 0, -1, kBad},
    {10, 1001, 0, -1, kBad},
};
INSTANTIATE_TEST_SUITE_P(Function, BrimselQuery,
                         ::testing::ValuesIn(kFunctionQuestions),
                         test_support::CaseName());

// The whole table: name, description and argument labels of each function,
// in order.
struct TableRow {
  const char* name;
  const char* description;
  const char* second_label;  // null for the one-argument Tsat_p
};

// Row k − 1 describes type k, so the order must follow the library's numbering.
const TableRow kTable[] = {
    {"Tsat_p", "Saturation Temperature [K]", nullptr},
    {"Hliq_pt", "Liquid Enthalpy [kJ/kg]", "T [K]"},
    {"Hvap_pt", "Vapor Enthalpy [kJ/kg]", "T [K]"},
    {"Htit_px", "Saturated Vapor Enthalpy [kJ/kg]", "x"},
    {"sliq_pt", "Liquid Entropy [kJ/(kg.K)]", "T [K]"},
    {"svap_pt", "Vapor Entropy [kJ/(kg.K)]", "T [K]"},
    {"stit_px", "Saturated Vapor Entropy [kJ/(kg.K)]", "x"},
    {"vliq_pt", "Liquid Specific Volume [m3/kg]", "T [K]"},
    {"vvap_pt", "Vapor Specific Volume [m3/kg]", "T [K]"},
};

TEST(BrimselFunctionTable, ListsTheNineFunctionsInOrder) {
  for (int type = 1; type <= 9; ++type) {
    const TableRow& row = kTable[type - 1];
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(plugin().query(type, 1).strvalue, row.name);
    EXPECT_STREQ(plugin().query(type, 2).strvalue, row.description);
    // Kinds 6 and 7 both give the argument count: 1 when there is no second label, else 2.
    const int arguments = row.second_label ? 2 : 1;
    EXPECT_EQ(plugin().query(type, 6).intvalue, arguments);
    EXPECT_EQ(plugin().query(type, 7).intvalue, arguments);
    // The first argument of every function is pressure.
    EXPECT_STREQ(plugin().query(type, 1001).strvalue, "P [bar]");
    const host::QueryAnswer second = plugin().query(type, 1002);
    // Without a second argument, kind 1002 gets the rejection answer, so the expected text is
    // kBad.
    EXPECT_EQ(second.result, row.second_label ? 1 : 0);
    EXPECT_STREQ(second.strvalue, row.second_label ? row.second_label : kBad);
    // Every listed function is an export of that name.
    EXPECT_NE(plugin().function(row.name), nullptr);
  }
}

}  // namespace
