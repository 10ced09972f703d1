// Broken contracts of the plug-in interface end the process, the way the
// platform's assert does: the report names the failed expression, the source
// unit and the line.
#pragma once

namespace frame {

[[noreturn]] void contract_failed(const char* expression, const char* unit,
                                  int line);

}  // namespace frame

// Checks `expression`; on failure reports it verbatim with `unit` and ends the
// process.
#define FRAME_REQUIRE(expression, unit)                                       \
  ((expression) ? (void)0                                                     \
                : ::frame::contract_failed(#expression, (unit), __LINE__))
