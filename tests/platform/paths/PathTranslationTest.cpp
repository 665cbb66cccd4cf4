/*
 * Checks how device paths become real paths under the temporary root and how disk names come back.
 * Runs of either separator collapse, while ".", "..", NULs and characters above 0xFF are refused.
 * Latin-1 names are stored on disk as UTF-8.
 */
#include "platform/PathTranslation.h"

#include <gtest/gtest.h>

#include "TempDeviceRoot.h"

namespace {

using qm::platform::DeviceNameFromDisk;
using qm::platform::TranslateNarrowPath;
using qm::platform::TranslatePath;

class PathTranslationTest : public TempDeviceRoot {};

TEST_F(PathTranslationTest, ConfinesEveryPathToTheDeviceRoot) {
  struct Case {
    std::u16string path;
    const char* real;  // relative to the root; nullptr when refused
  };
  const Case cases[] = {
      {u"\\My Documents\\Velmorant\\settings.dat", "My Documents/Velmorant/settings.dat"},
      {u"Calculator\\notes.pqc", "Calculator/notes.pqc"},
      {u"\\\\a//b\\/c\\", "a/b/c"},
      {u"\\", ""},
      {u"", ""},
      {u"a.b\\.c\\d..", "a.b/.c/d.."},
      {u"\\..\\etc\\passwd", nullptr},
      {u"\\My Documents\\..\\..\\x", nullptr},
      {u"a/../b", nullptr},
      {u"\\.\\a", nullptr},
      {u"..", nullptr},
      {std::u16string(u"a\0b", 3), nullptr},
      {u"\\a\u0100b", nullptr},
      {u"\\\u20AC", nullptr},
  };
  for (const Case& c : cases) {
    const auto real = TranslatePath(c.path);
    if (!c.real) {
      EXPECT_FALSE(real) << std::string(c.path.begin(), c.path.end());
      continue;
    }
    ASSERT_TRUE(real);
    // An empty expected path stands for the root itself, because root_ / "" would add a trailing
    // separator.
    EXPECT_EQ(*real, *c.real ? root_ / c.real : root_);
  }
}

TEST_F(PathTranslationTest, Latin1BecomesUtf8OnDiskAndBack) {
  const auto real = TranslatePath(u"\\caf\u00E9 \u00FF");
  ASSERT_TRUE(real);
  EXPECT_EQ(real->filename().native(), "caf\xC3\xA9 \xC3\xBF");
  // TranslateNarrowPath takes each byte as one Latin-1 character, so the single bytes 0xE9 and
  // 0xFF give the same real path.
  EXPECT_EQ(TranslateNarrowPath("\\caf\xE9 \xFF"), real);
  EXPECT_EQ(DeviceNameFromDisk("caf\xC3\xA9 \xC3\xBF"), u"caf\u00E9 \u00FF");
}

TEST_F(PathTranslationTest, DiskNamesTheSystemCannotStoreAreRefused) {
  // Refused disk names are broken or truncated UTF-8, characters beyond Latin-1, backslashes, "."
  // and "..", and the empty name.
  for (const char* name : {"\xFF", "a\xC3", "\xE2\x82\xAC", "a\\b", ".", "..", ""}) {
    EXPECT_FALSE(DeviceNameFromDisk(name)) << name;
  }
}

}  // namespace
