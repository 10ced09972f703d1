/*
 * Implements run_process on POSIX by starting the program with posix_spawn, with its standard
 * output and error sent through dup2 to two anonymous temporary files. It then waits for the child
 * with waitpid and reads both files back in full. The exit status is the program's own, 128 plus
 * the signal number when a signal ended it, or -1 otherwise.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "child_process.h"

// Handed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace host_test {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// An anonymous temporary file, removed when closed.
File temporary_file() {
  File file(std::tmpfile(), &std::fclose);
  if (!file) throw std::runtime_error("cannot create a temporary file");
  return file;
}

std::string contents(std::FILE* file) {
  // The child wrote through a duplicate descriptor that shares this file's offset, which the
  // child's writes leave at the end, so reading starts over from the start.
  std::rewind(file);
  std::string text;
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) {
    text.append(block, n);
  }
  return text;
}

}  // namespace

ProcessOutcome run_process(const std::string& program,
                           const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);

  const File out = temporary_file();
  const File err = temporary_file();
  std::fflush(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), 1);
  posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), 2);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr,
                                  argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    throw std::runtime_error("cannot start " + program + ": " +
                             std::strerror(spawned));
  }
  int status = 0;
  // A signal may interrupt waitpid with EINTR, which is retried; any other failure throws.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  const int exit_status = WIFEXITED(status)     ? WEXITSTATUS(status)
                          : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                                : -1;
  return ProcessOutcome{exit_status, contents(out.get()), contents(err.get())};
}

}  // namespace host_test
