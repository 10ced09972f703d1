// Halvisk's answers to the host's questions about the library.
#include "compounds/mixture_query.h"
#include "frame/entry_points.h"
#include "halvisk/halvisk_data.h"

PLUGIN_EXPORT int querylibrary(int type, int kind, int* intvalue,
                               const char** strvalue) {
  return compounds::mixture_query(
      halvisk::kComponentFile,
      "Halvisk Property Package v0.9 by the Tavrel thermodynamics team "
      "<thermo@tavrel.example>",
      type, kind, intvalue, strvalue);
}
