/*
 * Checks FirstRefusedCommand, which returns the first refused command name in giac text, or
 * nothing. A name counts only as a whole word outside strings, whether it is called, merely named,
 * stored under another variable, used as a dot call or follows a number. Names that only start
 * like, end like or contain a command are not matched, and an escaped quote does not end a string.
 */
#include "cas/text/RefusedCommands.h"

#include <gtest/gtest.h>

namespace {

// One giac text, the refused name expected first in it, and the reason printed on failure.
struct RefusalCase {
  const char* giac;
  const char* refused;  // nullptr: nothing refused
  const char* why;
};

TEST(RefusedCommandsTest, FindsWholeCommandNamesOutsideStrings) {
  const RefusalCase cases[] = {
      {"insmod(\"/tmp/lib.so\")", "insmod", "loads native code"},
      {"lsmod()", "lsmod", "module commands"},
      {"pari(\"install\",\"system\",\"vs\")", "pari", "PARI installs native functions"},
      {"read(\"/etc/passwd\")", "read", "reads and evaluates a file"},
      {"1+csv2gen(\"a.csv\",\",\")", "csv2gen", "inside an expression"},
      {"ls(\"/\")+pwd()", "ls", "the first refused name"},
      {"cd", "cd", "named without a call"},
      {"f:=readrgb;f(\"x.png\")", "readrgb", "stored under another name"},
      {"\"/etc/passwd\".read", "read", "giac's dot call"},
      {"2read(\"f\")", "read", "a name after a number"},
      {"Archive(a)", "Archive", "session commands"},
      {"insmodx:=1;insmodx+1", nullptr, "a user's variable that starts like a command"},
      {"x_read+readx+cd2+abcd", nullptr, "names that only contain a command"},
      {"print(\"read ls\")", nullptr, "inside a string"},
      {"\"a\\\"ls\"+1", nullptr, "an escaped quote does not end the string"},
      {"\"a\\\"\"+ls(1)", "ls", "after the string ends"},
      {"factor(x^4-4)", nullptr, "ordinary algebra"},
  };
  for (const RefusalCase& c : cases) {
    const std::optional<std::string_view> refused = qm::cas::FirstRefusedCommand(c.giac);
    if (c.refused == nullptr) {
      // gtest builds the message, and so reads *refused, only when the check fails, which is when
      // a name was found.
      EXPECT_FALSE(refused.has_value()) << c.why << ": " << *refused;
    } else {
      // Comparing the optional with a C string compares the found name and fails when nothing was
      // found.
      EXPECT_EQ(refused, c.refused) << c.why;
    }
  }
}

}  // namespace
