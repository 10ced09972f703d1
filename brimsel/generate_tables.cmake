# Generates the compiled IAPWS-IF97 coefficient tables from the data files in
# data/, the single source of the numbers. Run with
#   cmake -DDATA=<dir> -DOUTPUT=if97_tables.cpp -P generate_tables.cmake
# Numbers are copied as decimal text, so the compiler's correctly rounded
# conversion yields exactly the published doubles. Lines starting with # are
# comments; the first other line names the columns.

cmake_policy(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/decimal_number.cmake)

set(definitions "")

# Appends to `definitions` one array per (column, table name) pair read from
# `file`, and checks that the file has `rows` rows.
function(add_tables file rows)
  file(STRINGS "${DATA}/${file}" lines ENCODING UTF-8 REGEX "^[^#]")
  list(POP_FRONT lines header)
  string(REPLACE "\t" ";" header "${header}")
  list(LENGTH lines row_count)
  if(NOT row_count EQUAL rows)
    message(FATAL_ERROR "${file}: ${row_count} rows, ${rows} expected")
  endif()
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs column name)
    list(FIND header "${column}" index)
    if(index LESS 0)
      message(FATAL_ERROR "${file} lacks the column ${column}")
    endif()
    set(values "")
    foreach(line IN LISTS lines)
      string(REPLACE "\t" ";" fields "${line}")
      list(GET fields ${index} value)
      require_decimal_number("${value}" "${file}, line: ${line}")
      list(APPEND values "${value}")
    endforeach()
    list(JOIN values ",\n    " joined)
    string(APPEND definitions
      "const double ${name}[${rows}] = {\n    ${joined}};\n\n")
  endwhile()
  set(definitions "${definitions}" PARENT_SCOPE)
endfunction()

add_tables(if97_region1.tsv 34 I REGION1_I J REGION1_J n REGION1_N)
add_tables(if97_region2_residual.tsv 43 I REGION2_I J REGION2_J n REGION2_N)
add_tables(if97_region2_ideal.tsv 9 J0 REGION2_Jo n0 REGION2_No)

file(WRITE "${OUTPUT}.tmp" "\
// Generated from data/*.tsv by generate_tables.cmake. Do not edit.
#include \"brimsel/if97_tables.h\"

namespace brimsel {

${definitions}}  // namespace brimsel
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
