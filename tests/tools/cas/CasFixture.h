#pragma once
// A fresh device root with the data folder, fake programs put where the
// hand-off looks for the real one, and the registry's TopDir.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/Registry.h"
#include "tests/platform/paths/TempDeviceRoot.h"
#include "tools/cas/CasHandOff.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

class CasFixture : public TempDeviceRoot {
 protected:
  static constexpr const char* kDataFolder = "My Documents/Velmorant/";

  void SetUp() override {
    TempDeviceRoot::SetUp();
    std::filesystem::create_directories(Real(kDataFolder));
    savedAngleMode_ = gAngleMode;
    gAngleMode = 0;
  }
  void TearDown() override {
    gAngleMode = savedAngleMode_;
    TempDeviceRoot::TearDown();
  }

  // A shell script run as the program; $DATA is the data folder.
  void PutProgram(const std::string& relative, const std::string& body) const {
    Put(relative, "#!/bin/sh\nDATA=\"$QUENMORAL_ROOT/My Documents/Velmorant\"\n" + body + "\n");
    ::chmod(Real(relative).c_str(), 0755);
  }
  // Where the hand-off looks first for a TopDir.
  static std::string TopDirProgram(const std::string& topDir) { return topDir + "/Dravnic/cas.exe"; }
  static std::string CardProgram(const std::string& card) { return card + "/My Documents/cas.exe"; }

  static void SetTopDir(std::u16string_view topDir) {
    platform::RegistryValue value;
    value.type = platform::RegistryValue::Type::Text;
    value.text = std::u16string(topDir);
    ASSERT_TRUE(platform::WriteRegistryValue(kCasTopDirKey, kCasTopDirValue, value));
  }
  // The cards are listed in this order; each folder is made.
  void SetStorageCards(const std::vector<std::string>& cards) const {
    std::string list;
    for (const std::string& card : cards) {
      std::filesystem::create_directories(Real(card));
      list += card + "\n";
    }
    Put("storage-cards", list);
  }

  // A program under "Program Files" that copies answer.txt to Out.txt.
  void InstallCopyingProgram(const std::string& out) const {
    SetTopDir(u"Program Files");
    Put("answer.txt", out);
    PutProgram(TopDirProgram("Program Files"), "cp \"$QUENMORAL_ROOT/answer.txt\" \"$DATA/Out.txt\"");
  }

  std::string CasTxt() const { return Get(std::string(kDataFolder) + "Cas.txt"); }
  std::string OutTxtPath() const { return std::string(kDataFolder) + "Out.txt"; }

  static constexpr const char* kFourLines = "// comment\r\n1\r\n// comment\r\n[-2,2]\r\n";

  int savedAngleMode_ = 0;
};

}  // namespace qm::test
