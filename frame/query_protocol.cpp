/*
 * Answers the host's querylibrary questions from a library's answer tables. answer_query first
 * presets the refusal answer, then sends library questions (type <= 0) to answer_library and
 * function questions to answer_function, fetching the function's answers through the caller's
 * lookup with the caller's context.
 */
#include "frame/query_protocol.h"

namespace frame {
namespace {

constexpr char kVendor[] = "Tavrel Development Corporation";
constexpr char kBadParameters[] = "Bad parameter(s)";

// Highest derivrequest that every property function accepts.
constexpr int kHighestDerivativeOrder = 2;

struct Answer {
  int value;
  const char* text;
};

bool answer_library(unsigned kind, const LibraryAnswers& library, Answer& a) {
  switch (kind) {
    case 0: a = {2, nullptr}; return true;
    case 1: a = {1, kVendor}; return true;
    case 2: a = {library.function_count, library.description}; return true;
    case 3: a = {0, nullptr}; return true;
    default: return false;
  }
}

bool answer_function(unsigned kind, const FunctionAnswers& function, Answer& a) {
  switch (kind) {
    case 1: a = {0, function.name}; return true;
    case 2: a = {0, function.description}; return true;
    case 3: a = {0, nullptr}; return true;
    case 4: a = {1, nullptr}; return true;
    case 5: a = {0, nullptr}; return true;
    case 6:
    case 7: a = {function.argument_count, nullptr}; return true;
    case 8: a = {kHighestDerivativeOrder, nullptr}; return true;
    default: break;
  }
  // Argument labels start at kind 1001: kind 1003 with label_count 3 gives index 2, the third
  // argument's label; the subtraction runs only after kind >= 1001 holds, so it cannot wrap.
  const unsigned first_label = 1001;
  if (kind >= first_label &&
      kind - first_label < static_cast<unsigned>(function.label_count)) {
    a = {1, function.labels[kind - first_label]};
    return true;
  }
  return false;
}

}  // namespace

int answer_query(int type, int kind, int* intvalue, const char** strvalue,
                 const LibraryAnswers& library, FunctionLookup lookup,
                 const void* context) {
  *intvalue = -1;
  *strvalue = kBadParameters;
  // kind is compared as unsigned: a negative kind is never a known item.
  const unsigned item = static_cast<unsigned>(kind);
  Answer answer{};
  bool answered;
  if (type <= 0) {
    answered = answer_library(item, library, answer);
  } else if (type > library.table_size) {
    answered = false;
  } else {
    answered = answer_function(item, lookup(type, context), answer);
  }
  // Unanswered questions return 0 with the preset -1 and refusal text still in place.
  if (!answered) return 0;
  *intvalue = answer.value;
  *strvalue = answer.text;
  return 1;
}

}  // namespace frame
