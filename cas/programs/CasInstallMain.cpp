// quenmoral-cas-install [PROGRAM]: puts the computer-algebra program (by
// default quenmoral-cas beside this command) where the calculator starts it,
// under the device root.

#include <cstdio>
#include <filesystem>

#include "cas/install/CasInstall.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: quenmoral-cas-install [PROGRAM]\n");
    return 2;
  }
  const std::filesystem::path program =
      argc == 2 ? std::filesystem::path(argv[1]) : qm::platform::RealExecutablePath().parent_path() / "quenmoral-cas";
  const qm::cas::CasInstallResult result = qm::cas::InstallCasProgram(program);
  if (!result.installed) {
    std::fprintf(stderr, "quenmoral-cas-install: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("Installed %s\n", result.installed->c_str());
  return 0;
}
