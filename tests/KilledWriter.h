#pragma once
// What a write killed between its open and its close leaves in a folder: a
// temporary named for its writer, a process that no longer runs.

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace qm::test {

// The id of a process that has ended (and been reaped), or -1.
inline pid_t PidOfAnEndedProcess() {
  pid_t pid = -1;
  char arg0[] = "true";
  char* argv[] = {arg0, nullptr};
  if (posix_spawn(&pid, "/bin/true", nullptr, nullptr, argv, environ) != 0) return -1;
  waitpid(pid, nullptr, 0);
  return pid;
}

// The file name a writer's temporary takes: its id, then a count.
inline std::string TemporaryNameOf(pid_t writer, int count) {
  return ".~qm\xE2\x80\xA6" + std::to_string(writer) + "." + std::to_string(count);
}

}  // namespace qm::test
