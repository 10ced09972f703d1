# Shared by the table generators: the data files carry numbers as decimal text,
# copied verbatim into C++ so that the compiler's correctly rounded conversion
# yields exactly the published doubles.

# Stops the generation unless `value` is a plain decimal number; `context`
# names the file and line for the message.
function(require_decimal_number value context)
  if(NOT value MATCHES "^-?[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?$")
    message(FATAL_ERROR "${context}: '${value}' is not a number")
  endif()
endfunction()
