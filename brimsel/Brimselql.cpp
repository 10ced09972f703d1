// Brimsel's answers to the host's questions about the library and its nine
// functions.
#include "frame/entry_points.h"
#include "frame/query_protocol.h"

namespace brimsel {
namespace {

// The library description, handed to answer_query as the first of the library answers.
constexpr char kDescription[] =
    "Brimsel Property Package v0.9 by the Tavrel thermodynamics team "
    "<thermo@tavrel.example>";

// Argument label lists for kFunctions; each list's length matches the counts written with it there
// (1 for Tsat_p, 2 for the rest).
const char* const kPressureOnly[] = {"P [bar]"};
const char* const kPressureTemperature[] = {"P [bar]", "T [K]"};
const char* const kPressureQuality[] = {"P [bar]", "x"};

// The function table; function number k is entry k - 1.
const frame::FunctionAnswers kFunctions[] = {
    {"Tsat_p", "Saturation Temperature [K]", 1, kPressureOnly, 1},
    {"Hliq_pt", "Liquid Enthalpy [kJ/kg]", 2, kPressureTemperature, 2},
    {"Hvap_pt", "Vapor Enthalpy [kJ/kg]", 2, kPressureTemperature, 2},
    {"Htit_px", "Saturated Vapor Enthalpy [kJ/kg]", 2, kPressureQuality, 2},
    {"sliq_pt", "Liquid Entropy [kJ/(kg.K)]", 2, kPressureTemperature, 2},
    {"svap_pt", "Vapor Entropy [kJ/(kg.K)]", 2, kPressureTemperature, 2},
    {"stit_px", "Saturated Vapor Entropy [kJ/(kg.K)]", 2, kPressureQuality, 2},
    {"vliq_pt", "Liquid Specific Volume [m3/kg]", 2, kPressureTemperature, 2},
    {"vvap_pt", "Vapor Specific Volume [m3/kg]", 2, kPressureTemperature, 2},
};
// Derived from the table, so adding an entry keeps the count at 9 plus the additions without
// editing it.
constexpr int kFunctionCount = sizeof(kFunctions) / sizeof(kFunctions[0]);

frame::FunctionAnswers lookup(int number, const void*) {
  // The number must lie from 1 to kFunctionCount, since it indexes without a check; number 4 gives
  // entry 3, Htit_px. The pointer argument is ignored.
  return kFunctions[number - 1];
}

}  // namespace
}  // namespace brimsel

PLUGIN_EXPORT int querylibrary(int type, int kind, int* intvalue,
                               const char** strvalue) {
  using namespace brimsel;
  // The function count is passed for both count fields of the library answers.
  return frame::answer_query(type, kind, intvalue, strvalue,
                             {kDescription, kFunctionCount, kFunctionCount},
                             lookup, nullptr);
}
