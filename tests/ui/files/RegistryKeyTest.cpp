/*
 * Tests a registry key that keeps its values in a "registry" text file under a temporary device
 * root, one "path\name=type:value" line per value. It covers reading and writing flags and
 * numbers, how names are matched, and how a closed key behaves.
 */
#include "ui/files/RegistryKey.h"

#include <gtest/gtest.h>

#include "tests/platform/paths/TempDeviceRoot.h"

namespace {

class RegistryKeyTest : public TempDeviceRoot {};

TEST_F(RegistryKeyTest, FlagRoundTripThroughTheRegistryFile) {
  qm::RegistryKey key;
  ASSERT_TRUE(key.Open(u"Software\\Velmorant\\Quenmoral"));
  bool large = true;
  // A missing value returns kRegistryNotFound and leaves the output alone, so the caller's default
  // of true survives.
  EXPECT_EQ(key.GetFlag(u"Large Graphics", large), qm::kRegistryNotFound);
  EXPECT_TRUE(large);
  EXPECT_EQ(key.SetFlag(u"Large Graphics", false), qm::kRegistrySuccess);
  key.Close();
  // After Close the file holds the flag as a single dword line of 0.
  EXPECT_EQ(Get("registry"), "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n");

  qm::RegistryKey again;
  // The path is opened in lower case and the value is read in upper case, so both names match
  // regardless of case.
  ASSERT_TRUE(again.Open(u"software\\velmorant\\quenmoral"));
  EXPECT_EQ(again.GetFlag(u"LARGE GRAPHICS", large), qm::kRegistrySuccess);
  EXPECT_FALSE(large);
  // Storing 2 under the flag's name shows how GetFlag reads a number that is neither 0 nor 1.
  again.SetNumber(u"Large Graphics", 2);
  large = true;
  EXPECT_EQ(again.GetFlag(u"Large Graphics", large), qm::kRegistrySuccess);
  EXPECT_FALSE(large);  // only 1 is true
}

TEST_F(RegistryKeyTest, NumbersReadWhateverTheValuesType) {
  Put("registry", "K\\Empty=sz:\nK\\One=sz:a\nK\\Long=sz:abc\n");
  qm::RegistryKey key;
  ASSERT_TRUE(key.Open(u"K"));
  std::uint32_t number = 0xAABBCCDD;
  // The three-character string gives kRegistryMoreData and leaves the number untouched.
  EXPECT_EQ(key.GetNumber(u"Long", number), qm::kRegistryMoreData);
  EXPECT_EQ(number, 0xAABBCCDDu);
  EXPECT_EQ(key.GetNumber(u"Empty", number), qm::kRegistrySuccess);
  // The empty string clears only the low 16 bits: 0xAABBCCDD becomes 0xAABB0000.
  EXPECT_EQ(number, 0xAABB0000u);
  EXPECT_EQ(key.GetNumber(u"One", number), qm::kRegistrySuccess);
  EXPECT_EQ(number, 0x61u);
}

// A default-constructed key is closed, and both reads and writes return kRegistryInvalidHandle. A
// key name containing a newline is refused, and no registry file is created.
TEST_F(RegistryKeyTest, AClosedKeyDoesNothing) {
  qm::RegistryKey key;
  std::uint32_t number = 5;
  EXPECT_EQ(key.GetNumber(u"N", number), qm::kRegistryInvalidHandle);
  EXPECT_EQ(key.SetNumber(u"N", 1), qm::kRegistryInvalidHandle);
  EXPECT_EQ(number, 5u);
  EXPECT_FALSE(key.Open(u"Bad\nKey"));
  EXPECT_FALSE(key.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(Real("registry")));
}

}  // namespace
