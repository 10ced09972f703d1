# Generates the compiled compound database and compound table from
# compounds.tsv, the single source of the data. Run with
#   cmake -DINPUT=compounds.tsv -DOUTPUT=compound_data.cpp -P generate_database.cmake
# Numbers are copied as decimal text, so the compiler's correctly rounded
# conversion yields exactly the stored doubles.

cmake_policy(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/decimal_number.cmake)

# The columns that the libraries read, in the order of CompoundRecord.
set(columns
  IDcompund Tcritical Pcritical Acentric IGHf IGSo
  VPressureEN VPressureA VPressureB VPressureC VPressureD VPressureE
  HVaporizationA HVaporizationB HVaporizationC HVaporizationD HVaporizationE
  HVaporizationTmax COSTLD SRKacentric
  IGCpRPPA IGCpRPPB IGCpRPPC IGCpRPPD IGCpRPPE)

file(STRINGS "${INPUT}" lines ENCODING UTF-8)
list(POP_FRONT lines header)
string(REPLACE "\t" ";" header "${header}")

set(indices "")
foreach(column IN LISTS columns ITEMS CompoundName)
  list(FIND header "${column}" index)
  if(index LESS 0)
    message(FATAL_ERROR "compounds.tsv lacks the column ${column}")
  endif()
  list(APPEND indices ${index})
endforeach()
list(POP_BACK indices name_index)

list(LENGTH lines row_count)
set(records "")
set(names "    {0, \"Empty\"},\n")
set(previous_id 0)
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  set(values "")
  foreach(index IN LISTS indices)
    list(GET fields ${index} value)
    require_decimal_number("${value}" "compounds.tsv, line: ${line}")
    list(APPEND values "${value}")
  endforeach()
  list(GET values 0 id)
  if(NOT id GREATER previous_id)
    message(FATAL_ERROR "compounds.tsv: IDs must ascend (${id} after ${previous_id})")
  endif()
  set(previous_id ${id})
  list(GET fields ${name_index} name)
  list(JOIN values ", " joined)
  string(APPEND records "    {${joined}},\n")
  string(APPEND names "    {${id}, \"${name}\"},\n")
endforeach()

file(WRITE "${OUTPUT}.tmp" "\
// Generated from compounds.tsv by generate_database.cmake. Do not edit.
#include \"compounds/compound_database.h\"

namespace compounds {

static_assert(kCompoundCount == ${row_count}, \"compounds.tsv row count\");

const CompoundRecord kCompoundDatabase[kCompoundCount] = {
${records}};

const CompoundTableEntry kCompoundTable[kCompoundCount + 1] = {
${names}};

}  // namespace compounds
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
