/*
 * Looks up a compound by integer ID with a linear scan, returning the first matching database row
 * or table name, or null when none matches.
 */
#include "compounds/compound_database.h"

namespace compounds {

const CompoundRecord* find_compound(int id) {
  const double wanted = static_cast<double>(id);
  for (const CompoundRecord& row : kCompoundDatabase) {
    if (row.IDcompund == wanted) return &row;
  }
  return nullptr;
}

const char* compound_name(int id) {
  for (const CompoundTableEntry& entry : kCompoundTable) {
    if (entry.IDdata == id) return entry.CompoundName;
  }
  return nullptr;
}

}  // namespace compounds
