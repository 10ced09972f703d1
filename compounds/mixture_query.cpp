/*
 * Answers the library query protocol for a mixture library. Each call reads the component file
 * afresh and builds a table of argument labels: temperature, pressure, then one compound name per
 * slot. frame::answer_query gets that table as context, along with a lookup callback that pairs a
 * function's fixed name and description with the shared argument list.
 */
#include "compounds/mixture_query.h"

#include "compounds/component_file.h"
#include "compounds/component_slots.h"
#include "compounds/compound_database.h"
#include "frame/query_protocol.h"

namespace compounds {
namespace {

struct FunctionText {
  const char* name;
  const char* description;
};

// Liquid and vapour twins interleave: fugacity of component K is number
// 5 + 2K (liquid) and 6 + 2K (vapour).
#define FUGACITY_TEXTS(K)                                                     \
  {"f" #K "_liq", "liquid phase fugacity of component " #K " [bar]"},         \
      {"f" #K "_vap", "vapor phase fugacity of component " #K " [bar]"},

// Six phase properties, then a liquid and a vapour fugacity for each of the 18 slots, giving 6 +
// 36 = 42 entries.
constexpr FunctionText kFunctionTable[kMixtureFunctionCount] = {
    {"rho_liq", "liquid phase molar density [mol/m3]"},
    {"rho_vap", "vapor phase molar density [mol/m3]"},
    {"h_liq", "liquid phase molar enthalpy [J/mol]"},
    {"h_vap", "vapor phase molar enthalpy [J/mol]"},
    {"s_liq", "liquid phase molar entropy [J/(mol.K)]"},
    {"s_vap", "vapor phase molar entropy [J/(mol.K)]"},
    FOR_EACH_COMPONENT(FUGACITY_TEXTS)};

#undef FUGACITY_TEXTS

constexpr int kLabelCount = 2 + frame::kMaxComponents;

struct MixtureTable {
  int argument_count;                 // n + 2
  const char* labels[kLabelCount];    // T, P, then one per slot
};

// Function numbers count from 1, so function 1 reads row 0.
frame::FunctionAnswers lookup(int number, const void* context) {
  const auto& table = *static_cast<const MixtureTable*>(context);
  const FunctionText& text = kFunctionTable[number - 1];
  return {text.name, text.description, table.argument_count, table.labels,
          kLabelCount};
}

}  // namespace

int mixture_query(const char* component_file, const char* description,
                  int type, int kind, int* intvalue, const char** strvalue) {
  const ComponentList components = read_component_file(component_file);
  // Three listed IDs give 5 arguments: T, P and three mole fractions.
  MixtureTable table{components.count + 2,
                     {"Temperature [K]", "Pressure [bar]"}};
  for (int i = 0; i < frame::kMaxComponents; ++i) {
    // Unread slots hold ID 0 and are labelled "Empty".
    table.labels[2 + i] = compound_name(components.ids[i]);
  }
  const frame::LibraryAnswers library{
      description, 2 * components.count + 6, kMixtureFunctionCount};
  return frame::answer_query(type, kind, intvalue, strvalue, library, lookup,
                             &table);
}

}  // namespace compounds
