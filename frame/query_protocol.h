// The query protocol through which the host learns what a library offers:
// questions about the library (type <= 0) and about function number `type`.
#pragma once

namespace frame {

// The answers about the library itself.
struct LibraryAnswers {
  const char* description;  // kind 2 text
  int function_count;       // kind 2 number: functions meaningful now
  int table_size;           // highest function number answered
};

// The answers about one function of the table.
struct FunctionAnswers {
  const char* name;
  const char* description;
  int argument_count;         // kinds 6 and 7
  const char* const* labels;  // label of argument j is labels[j - 1]
  int label_count;            // kinds 1001 .. 1000 + label_count answered
};

// Looks up function `number` (1 .. table_size) in a library's table.
using FunctionLookup = FunctionAnswers (*)(int number, const void* context);

// Presets -1 and "Bad parameter(s)", answers the question if it is in the
// tables, and returns 1 when it was answered, 0 when not.
int answer_query(int type, int kind, int* intvalue, const char** strvalue,
                 const LibraryAnswers& library, FunctionLookup lookup,
                 const void* context);

}  // namespace frame
