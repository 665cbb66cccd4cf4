// Loaded into a program with LD_PRELOAD by the start-up benchmark: the first
// frame the program presents through SDL ends it at once, after writing the
// moment of that present (CLOCK_MONOTONIC, nanoseconds) into the file named
// by QM_FIRST_PRESENT_FILE. The same shim serves the application and the
// plain SDL program it is measured against, so both are timed from their
// start to the return of their first present.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
  // POSIX guarantees that dlsym's object pointer converts to a function.
  void (*present)(void*);
  *(void**)&present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (present != NULL) present(renderer);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* name = getenv("QM_FIRST_PRESENT_FILE");
  FILE* file = name != NULL ? fopen(name, "w") : NULL;
  if (file != NULL) {
    fprintf(file, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(file);
  }
  _exit(0);
}
