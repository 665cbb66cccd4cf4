/*
 * Checks the registry kept as a text file named "registry" under the root, one line per value in
 * the form key\name=type:value, with dword and sz types. Keys and names match without regard to
 * case. A write replaces the matching line in place and keeps every other line verbatim. A value
 * that cannot fit on one line is refused, and a file that cannot be read is moved aside to
 * registry.bad on the next write.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDeviceRoot.h"

namespace {

namespace pf = qm::platform;

class RegistryTest : public TempDeviceRoot {};

// These build a value of each type, with the unused field left zero or empty.
pf::RegistryValue Number(std::uint32_t n) { return {pf::RegistryValue::Type::Number, n, {}}; }
pf::RegistryValue Text(std::u16string t) { return {pf::RegistryValue::Type::Text, 0, std::move(t)}; }

TEST_F(RegistryTest, ValuesRoundTripThroughTheTextFile) {
  EXPECT_FALSE(pf::ReadRegistryValue(u"Software\\Velmorant\\Quenmoral", u"Large Graphics"));
  ASSERT_TRUE(pf::WriteRegistryValue(u"Software\\Velmorant\\Quenmoral", u"Large Graphics", Number(1)));
  ASSERT_TRUE(pf::WriteRegistryValue(u"PMail\\Attachments", u"TopDir", Text(u"Storage Card \u00E9=x")));
  // A write differing only in case replaces the existing line in place and takes the new name's
  // spelling. 4294967295 is the largest dword.
  ASSERT_TRUE(pf::WriteRegistryValue(u"Software\\Velmorant\\Quenmoral", u"large graphics", Number(4294967295u)));
  EXPECT_EQ(Get("registry"),
            "Software\\Velmorant\\Quenmoral\\large graphics=dword:4294967295\n"
            "PMail\\Attachments\\TopDir=sz:Storage Card \xC3\xA9=x\n");

  const auto flag = pf::ReadRegistryValue(u"SOFTWARE\\velmorant\\QUENMORAL", u"Large Graphics");
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->type, pf::RegistryValue::Type::Number);
  EXPECT_EQ(flag->number, 4294967295u);
  // Leading and trailing backslashes on the key are ignored.
  const auto top = pf::ReadRegistryValue(u"\\PMail\\Attachments\\", u"topdir");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->type, pf::RegistryValue::Type::Text);
  EXPECT_EQ(top->text, u"Storage Card \u00E9=x");

  EXPECT_TRUE(pf::RegistryKeyExists(u"PMail"));
  EXPECT_TRUE(pf::RegistryKeyExists(u"pmail\\attachments"));
  // A key exists only as a prefix of whole components, so "Attach" does not match "Attachments".
  EXPECT_FALSE(pf::RegistryKeyExists(u"PMail\\Attach"));
  EXPECT_FALSE(pf::RegistryKeyExists(u"Other"));
}

TEST_F(RegistryTest, HandWrittenLinesAreReadAndKeptAcrossWrites) {
  Put("registry",
      "# a note\r\n"
      "A\\B\\N=dword:12\r\n"
      "A\\B\\Bad=dword:12x\n"
      "A\\B\\Huge=dword:4294967296\n"
      "A\\B\\Kind=qword:1\n"
      "A\\B\\N=dword:99\n"
      "\xFF\xFE junk\n");
  // The first line for a key and name wins, so N reads 12, and the later N=dword:99 line is gone
  // after the write.
  ASSERT_TRUE(pf::ReadRegistryValue(u"A\\B", u"N"));
  EXPECT_EQ(pf::ReadRegistryValue(u"A\\B", u"N")->number, 12u);
  // A dword with trailing junk, a value past 32 bits or an unknown type reads as absent, yet each
  // such line is kept verbatim.
  for (const char16_t* name : {u"Bad", u"Huge", u"Kind"}) EXPECT_FALSE(pf::ReadRegistryValue(u"A\\B", name));

  ASSERT_TRUE(pf::WriteRegistryValue(u"A\\B", u"N", Number(7)));
  // The rewritten line ends in "\n", while untouched lines keep their original endings.
  EXPECT_EQ(Get("registry"),
            "# a note\r\n"
            "A\\B\\N=dword:7\n"
            "A\\B\\Bad=dword:12x\n"
            "A\\B\\Huge=dword:4294967296\n"
            "A\\B\\Kind=qword:1\n"
            "\xFF\xFE junk\n");
}

TEST_F(RegistryTest, WhatCannotBeStoredOnOneLineIsRefused) {
  // A newline in a value, '=' or a backslash in a name, '=' in a key and a NUL are each refused
  // before any file is created.
  EXPECT_FALSE(pf::WriteRegistryValue(u"A", u"N", Text(u"two\nlines")));
  EXPECT_FALSE(pf::WriteRegistryValue(u"A", u"a=b", Number(1)));
  EXPECT_FALSE(pf::WriteRegistryValue(u"A", u"a\\b", Number(1)));
  EXPECT_FALSE(pf::WriteRegistryValue(u"A=B", u"N", Number(1)));
  EXPECT_FALSE(pf::WriteRegistryValue(std::u16string(u"A\0B", 3), u"N", Number(1)));
  EXPECT_FALSE(std::filesystem::exists(Real("registry")));
}

// Lines ended by "\r\r\n" (a file edited elsewhere) read the same before and
// after a write of another value.
TEST_F(RegistryTest, LinesAreReadAndWrittenBackAlike) {
  Put("registry", "K\\A=sz:one\r\r\nK\\B=dword:1\r\nK\\C=sz:three");
  EXPECT_EQ(pf::ReadRegistryValue(u"K", u"A")->text, u"one");
  EXPECT_EQ(pf::ReadRegistryValue(u"K", u"C")->text, u"three");
  ASSERT_TRUE(pf::WriteRegistryValue(u"K", u"B", Number(2)));
  // Only the replaced line is rewritten. The final line, which had no terminator, gains "\n".
  EXPECT_EQ(Get("registry"), "K\\A=sz:one\r\r\nK\\B=dword:2\nK\\C=sz:three\n");
  EXPECT_EQ(pf::ReadRegistryValue(u"K", u"A")->text, u"one");
  EXPECT_EQ(pf::ReadRegistryValue(u"K", u"C")->text, u"three");
}

TEST_F(RegistryTest, AWriteReplacesAFileThatCannotBeReadAndKeepsIt) {
  // The value is just over 1 MiB, a file too large to read, so the next read fails.
  const std::string huge = "K\\A=sz:" + std::string((1 << 20) + 10, 'x') + "\n";
  Put("registry", huge);
  EXPECT_FALSE(pf::ReadRegistryValue(u"K", u"A"));
  ASSERT_TRUE(pf::WriteRegistryValue(u"K", u"B", Number(5)));
  EXPECT_EQ(Get("registry"), "K\\B=dword:5\n");
  // The unreadable file is kept as registry.bad, and the new file holds only the written value.
  EXPECT_EQ(Get("registry.bad"), huge);
  ASSERT_TRUE(pf::WriteRegistryValue(u"K", u"C", Number(6)));  // and later writes work as ever
  EXPECT_EQ(pf::ReadRegistryValue(u"K", u"B")->number, 5u);
  EXPECT_EQ(pf::ReadRegistryValue(u"K", u"C")->number, 6u);

  // Permissions are removed so the file cannot be read. The block is skipped for root, which can
  // read it anyway.
  if (::geteuid() != 0) {  // a file without read permission (root reads anything)
    std::filesystem::remove(Real("registry.bad"));
    std::filesystem::permissions(Real("registry"), std::filesystem::perms::none);
    EXPECT_FALSE(pf::ReadRegistryValue(u"K", u"B"));
    ASSERT_TRUE(pf::WriteRegistryValue(u"K", u"D", Number(7)));
    EXPECT_EQ(Get("registry"), "K\\D=dword:7\n");
    // The second unreadable file is again moved aside as registry.bad.
    EXPECT_TRUE(std::filesystem::exists(Real("registry.bad")));
  }
}

TEST_F(RegistryTest, AFolderInPlaceOfTheFileReadsAsEmptyAndIsNotOverwritten) {
  std::filesystem::create_directories(Real("registry"));
  EXPECT_FALSE(pf::ReadRegistryValue(u"A", u"N"));
  // A folder at the file's name reads as holding no values, and writes fail, leaving the folder
  // untouched.
  EXPECT_FALSE(pf::WriteRegistryValue(u"A", u"N", Number(1)));
  EXPECT_TRUE(std::filesystem::is_directory(Real("registry")));
}

}  // namespace
