// The install command puts the program where the calculator looks first and
// records TopDir; the installed copy answers requests.

#include "cas/install/CasInstall.h"

#include <sys/stat.h>

#include "CasProgramRun.h"
#include "platform/Registry.h"

namespace {

// Runs the installer binary inside the fixture's temporary device root, so the registry file and
// the installed copy both land under that root.
class CasInstallTest : public CasProgramRun {
 protected:
  int RunInstaller() {
    const pid_t pid = Start(std::string(QM_BINARY_DIR) + "/cas/quenmoral-cas-install", {});
    const int status = Wait(pid);
    // Gives the installer's exit code, or -1 when it ended by a signal rather than by exiting, so
    // a crash can never pass as success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(CasInstallTest, InstallsUnderProgramFilesAndRecordsTopDir) {
  ASSERT_EQ(RunInstaller(), 0);
  // The registry file must hold exactly this one text value, which records Program Files as the
  // top folder.
  EXPECT_EQ(Get("registry"), "PMail\\Attachments\\TopDir=sz:Program Files\n");
  const std::filesystem::path installed = Real("Program Files/Dravnic/cas.exe");
  struct stat info {};
  ASSERT_EQ(::stat(installed.c_str(), &info), 0);
  // The copy must keep the owner's execute bit, since it is run below.
  EXPECT_TRUE(info.st_mode & S_IXUSR);
  // The installed bytes are compared with the built program's own bytes.
  std::ifstream original(ProgramPath(), std::ios::binary);
  std::ostringstream originalBytes;
  originalBytes << original.rdbuf();
  EXPECT_EQ(Get("Program Files/Dravnic/cas.exe"), originalBytes.str());

  PutRequest("angle_radian:=1;solve(x^2=4,x);");
  // The installed copy runs with the calculator's default arguments, and the fourth line of
  // Out.txt carries its answer.
  EXPECT_EQ(WEXITSTATUS(Wait(Start(installed.string()))), 0);
  EXPECT_EQ(OutLine(3), "[-2,2]");
}

TEST_F(CasInstallTest, InstallsOnAFreshMachineWhoseDeviceRootDoesNotExistYet) {
  const std::filesystem::path fresh = Real("fresh") / "root";
  ::setenv("QUENMORAL_ROOT", fresh.c_str(), 1);
  // The root given in the environment does not exist yet, so the installer has to create every
  // folder on the way before it writes the copy and the registry there.
  ASSERT_EQ(RunInstaller(), 0) << Streams();
  EXPECT_TRUE(std::filesystem::is_regular_file(fresh / "Program Files" / "Dravnic" / "cas.exe"));
  EXPECT_EQ(Get("fresh/root/registry"), "PMail\\Attachments\\TopDir=sz:Program Files\n");
}

TEST_F(CasInstallTest, KeepsATopDirAlreadyRecorded) {
  // Storage Card is recorded as TopDir first. The installer must then install under it and leave
  // the registry file byte for byte as it was.
  qm::platform::RegistryValue value;
  value.type = qm::platform::RegistryValue::Type::Text;
  value.text = u"Storage Card";
  ASSERT_TRUE(qm::platform::WriteRegistryValue(qm::cas::kTopDirKey, qm::cas::kTopDirValue, value));
  const std::string registry = Get("registry");
  ASSERT_EQ(RunInstaller(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(Real("Storage Card/Dravnic/cas.exe")));
  EXPECT_EQ(Get("registry"), registry);
  EXPECT_EQ(qm::cas::CasProgramPath(u"Storage Card"), u"\\Storage Card\\Dravnic\\cas.exe");
}

TEST_F(CasInstallTest, FailsForAMissingProgramAndSaysWhy) {
  // Called directly on a source that is not there: no installed path comes back, the error names
  // the path and the system's reason, and no registry file is created.
  const qm::cas::CasInstallResult result = qm::cas::InstallCasProgram(Real("no-such-program"));
  EXPECT_FALSE(result.installed.has_value());
  EXPECT_NE(result.error.find("cannot read " + Real("no-such-program").string()), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("No such file"), std::string::npos) << result.error;
  EXPECT_FALSE(std::filesystem::exists(Real("registry")));
}

}  // namespace
