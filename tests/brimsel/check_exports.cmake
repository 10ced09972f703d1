# Fails unless LIBRARY defines exactly the 13 exports of Brimsel. Run with
#   cmake -DNM=nm -DLIBRARY=Brimsel.so -P check_exports.cmake
cmake_policy(VERSION 3.20)

set(expected Hliq_pt Htit_px Hvap_pt Tsat_p libinit querylibrary sliq_pt
             stit_px svap_pt vliq_pt vvap_pt xcreate xfree)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exports "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ([^ ]+)$")
    list(APPEND exports "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT exports CASE SENSITIVE)
list(SORT expected CASE SENSITIVE)
if(NOT exports STREQUAL expected)
  message(FATAL_ERROR "exports: ${exports}\nexpected: ${expected}")
endif()
