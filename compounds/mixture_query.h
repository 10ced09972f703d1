// querylibrary of the mixture libraries: the query protocol with the
// 42-function table, labelling the mole fractions with the names of the
// compounds of the component file, which is read again on every call.
#pragma once

namespace compounds {

// Number of functions in the mixture libraries' table.
inline constexpr int kMixtureFunctionCount = 42;

int mixture_query(const char* component_file, const char* description,
                  int type, int kind, int* intvalue, const char** strvalue);

}  // namespace compounds
