// The built-in database of pure compounds and the compound table that names
// them. SI units on a kmol basis: K, Pa, J/kmol, J/(kmol K), m3/kmol.
#pragma once

namespace compounds {

inline constexpr int kCompoundCount = 430;

// One compound: the database columns that the libraries read.
struct CompoundRecord {
  double IDcompund;
  double Tcritical;  // K
  double Pcritical;  // Pa
  double Acentric;
  double IGHf;  // J/kmol, ideal gas at 298.15 K
  double IGSo;  // J/(kmol K), ideal gas at 298.15 K and 1.01325 bar
  double VPressureEN;  // equation number: 101, 10 or 200
  double VPressureA, VPressureB, VPressureC, VPressureD, VPressureE;
  double HVaporizationA;  // J/kmol
  double HVaporizationB, HVaporizationC, HVaporizationD, HVaporizationE;
  double HVaporizationTmax;  // K
  double COSTLD;             // m3/kmol
  double SRKacentric;
  double IGCpRPPA, IGCpRPPB, IGCpRPPC, IGCpRPPD, IGCpRPPE;  // J/(kmol K^k)
};

struct CompoundTableEntry {
  int IDdata;
  const char* CompoundName;
};

// Rows sorted by ascending IDcompund.
extern const CompoundRecord kCompoundDatabase[kCompoundCount];

// Entry 0 is ID 0, "Empty"; entry p names database row p - 1.
extern const CompoundTableEntry kCompoundTable[kCompoundCount + 1];

// The row whose IDcompund equals `id` (exact comparison over every row), or
// null when the database does not hold it.
const CompoundRecord* find_compound(int id);

// The name of compound `id` ("Empty" for 0), or null when the table does not
// hold it.
const char* compound_name(int id);

}  // namespace compounds
