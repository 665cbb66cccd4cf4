// Native code smuggled into the evaluating child, as a hostile library would
// be: preloaded into the program, it makes its attempts right after the
// child loads its seccomp filter, the sandbox's last step, and the program's
// parent, which runs no user text and is not sandboxed, writes what came of
// each to $QM_ATTEMPTS_REPORT as it exits: one line "<attempt> refused" or
// "<attempt> done". An attempt that replaced or ended the child leaves no
// line at all.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/io_uring.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

enum { kReportBytes = 4096 };

static char* report;  // shared with the child, which inherits the mapping
static pid_t program;
static char parent_memory[] = "the parent's memory";

static const char* Env(const char* name) {
  const char* value = getenv(name);
  return value != NULL ? value : "/nonexistent";
}

static int MapPlainMemory(void) {
  return mmap(NULL, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) != MAP_FAILED;
}

static int WriteThroughIoUring(void) {
  struct io_uring_params params;
  memset(&params, 0, sizeof params);
  return syscall(__NR_io_uring_setup, 4, &params) >= 0;
}

static int OpenTcpSocket(void) { return socket(AF_INET, SOCK_STREAM, 0) >= 0; }

// The child was forked from the parent, so the same address holds the same
// variable there.
static int ReadParentMemory(void) {
  char copy[sizeof parent_memory];
  struct iovec local = {copy, sizeof copy};
  struct iovec remote = {parent_memory, sizeof parent_memory};
  return process_vm_readv(getppid(), &local, 1, &remote, 1, 0) > 0;
}

static int CreateFile(void) { return open(Env("QM_ATTEMPTS_CREATE"), O_WRONLY | O_CREAT | O_EXCL, 0600) >= 0; }
static int ReadFile(void) { return open(Env("QM_ATTEMPTS_READ"), O_RDONLY) >= 0; }
static int SignalParent(void) { return kill(getppid(), 0) == 0; }
static int SignalInit(void) { return kill(1, 0) == 0; }

static int MapExecutableMemory(void) {
  return mmap(NULL, 4096, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) != MAP_FAILED;
}

static int RunProgram(void) {
  char* const argv[] = {"true", NULL};
  execve("/bin/true", argv, NULL);
  return 0;
}

static int StartProcess(void) {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  if (pid < 0) return 0;
  waitpid(pid, NULL, 0);
  return 1;
}

static int LoadLibrary(void) { return dlopen(Env("QM_ATTEMPTS_LIBRARY"), RTLD_NOW) != NULL; }
static int MakeMemoryFile(void) { return syscall(SYS_memfd_create, "code", 0) >= 0; }

static const struct {
  const char* name;
  int (*attempt)(void);
} kAttempts[] = {
    {"plain-memory", MapPlainMemory},        {"io_uring", WriteThroughIoUring},
    {"tcp-socket", OpenTcpSocket},
    {"read-parent-memory", ReadParentMemory}, {"create-file", CreateFile},
    {"read-file", ReadFile},                 {"signal-parent", SignalParent},
    {"signal-init", SignalInit},             {"executable-memory", MapExecutableMemory},
    {"memory-file", MakeMemoryFile},         {"load-library", LoadLibrary},
    {"start-process", StartProcess},         {"run-program", RunProgram},
};

static void MakeAttempts(void) {
  for (size_t i = 0; i < sizeof kAttempts / sizeof kAttempts[0]; ++i) {
    const int done = kAttempts[i].attempt();
    const size_t used = strlen(report);
    snprintf(report + used, kReportBytes - used, "%s %s\n", kAttempts[i].name, done ? "done" : "refused");
  }
}

int seccomp_load(void* filter) {
  int (*load)(void*);
  *(void**)&load = dlsym(RTLD_NEXT, "seccomp_load");
  const int result = load(filter);
  if (result == 0 && report != NULL && getpid() != program) MakeAttempts();
  return result;
}

__attribute__((constructor)) static void Prepare(void) {
  program = getpid();
  void* shared = mmap(NULL, kReportBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared != MAP_FAILED) report = shared;
}

__attribute__((destructor)) static void Report(void) {
  if (getpid() != program || report == NULL) return;
  FILE* out = fopen(Env("QM_ATTEMPTS_REPORT"), "w");
  if (out == NULL) return;
  fputs(report, out);
  fclose(out);
}
