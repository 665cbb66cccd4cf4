/*
 * Checks the card list read from "storage-cards" under a temporary device root. No list gives no
 * cards. Otherwise only listed entries that are existing folders come back, each once, in the
 * list's order.
 */
#include "platform/StorageCards.h"

#include <gtest/gtest.h>

#include "TempDeviceRoot.h"

namespace {

class StorageCardsTest : public TempDeviceRoot {};

TEST_F(StorageCardsTest, NoneWithoutTheList) { EXPECT_TRUE(qm::platform::StorageCards().empty()); }

TEST_F(StorageCardsTest, ExistingListedFoldersInTheListsOrder) {
  for (const char* folder : {"Storage Card", "SD Card", "Unlisted", "caf\xC3\xA9"}) {
    std::filesystem::create_directories(Real(folder));
  }
  Put("a-file", "");
  // The list holds a CRLF line, a blank line, a missing folder, the root's parent, the root
  // itself, a plain file, backslash separators, a UTF-8 name and a 5005-character line. "Unlisted"
  // exists but is never named.
  Put("storage-cards",
      "SD Card\r\n"
      "\n"
      "Missing Card\n"
      "..\n"
      "../" + root_.filename().string() + "\n"
      "a-file\n"
      "\\Storage Card\\\n"
      "caf\xC3\xA9\n" +
      std::string(5000, 'x') + "SD Card\n");
  const std::vector<std::u16string> expected = {u"SD Card", u"Storage Card", u"caf\u00E9"};
  EXPECT_EQ(qm::platform::StorageCards(), expected);
}

TEST_F(StorageCardsTest, OneCardIsListedOnceHoweverItIsWritten) {
  std::filesystem::create_directories(Real("Storage Card/Inner"));
  std::filesystem::create_directories(Real("SD"));
  Put("storage-cards",
      "Storage Card\n"
      "\\Storage Card\\\n"
      "/Storage Card//\n"
      "SD\n"
      "Storage Card/Inner\n"
      "\\Storage Card\\\\Inner\\\n"
      "sd\n");  // another name on a case-sensitive disk: no such folder
  // Slash and backslash forms with extra separators collapse to one entry, written with
  // backslashes and no outer separators, kept at its first place.
  const std::vector<std::u16string> expected = {u"Storage Card", u"SD", u"Storage Card\\Inner"};
  EXPECT_EQ(qm::platform::StorageCards(), expected);
}

}  // namespace
