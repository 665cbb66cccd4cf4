#pragma once
// The desktop backend: a real SDL2 window. The program's entry calls this once
// before it runs its frame; headless runs ignore it.

namespace qm::platform {

void InstallSdlBackend();

}  // namespace qm::platform
