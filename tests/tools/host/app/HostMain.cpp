// The screen host's program entry: the configuration the shell's entry
// fills, then the frame's run.

#include "ScreenHost.h"
#include "tests/ui/frame/FrameTestSupport.h"
#ifdef QM_WITH_SDL
#include "platform/sdl/SdlBackend.h"
#endif

int main() {
#ifdef QM_WITH_SDL
  qm::platform::InstallSdlBackend();
#endif
  qm::host::ScreenHost host(qm::test::EntryConfig(u"Quenmoral"));
  return host.Run() == 0 ? 0 : 1;
}
