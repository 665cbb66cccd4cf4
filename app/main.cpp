// Quenmoral: the program's entry.

#include "app/shell/ProgramEntry.h"
#ifdef QM_WITH_SDL
#include "platform/sdl/SdlBackend.h"
#endif

int main() {
#ifdef QM_WITH_SDL
  // With SDL built in, its backend is installed before the program runs.
  qm::platform::InstallSdlBackend();
#endif
  return qm::RunQuenmoral();
}
