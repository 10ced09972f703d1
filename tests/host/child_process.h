// Runs a program as a child process in the current working directory and
// collects what it wrote, for tests of the command-line host.
#pragma once

#include <string>
#include <vector>

namespace host_test {

struct ProcessOutcome {
  // The exit status; a POSIX process ended by a signal gives 128 + signal,
  // as the shells report it.
  int exit_status;
  std::string out;  // standard output, line ends as "\n"
  std::string err;  // standard error, line ends as "\n"
};

// Runs `program` with `arguments` (each passed as one argument, empty ones
// included) and waits for it. Throws std::runtime_error when it cannot be
// started.
ProcessOutcome run_process(const std::string& program,
                           const std::vector<std::string>& arguments);

}  // namespace host_test
