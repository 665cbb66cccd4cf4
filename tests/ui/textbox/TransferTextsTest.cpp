// The row texts in the data files: the bytes written, and reads of files
// with more, fewer and damaged counts.

#include <gtest/gtest.h>

#include "tests/platform/paths/TempDeviceRoot.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

// Rows start as "a", "", "bc", so a read that should not touch a row shows as that row keeping its
// text.
class TransferTextsTest : public TempDeviceRoot {
protected:
  void SetUp() override {
    TempDeviceRoot::SetUp();
    std::filesystem::create_directories(Real("My Documents/Velmorant"));
    SetDataDirectory(u"\\My Documents\\Velmorant");
    gFocusedTextBox = nullptr;
    AppendTextBoxes(list.rows, 3);
    list.rows[0].caption = u"a";
    list.rows[2].caption = u"bc";
  }
  void TearDown() override {
    ClearDataDirectory();
    TempDeviceRoot::TearDown();
  }
  // Reads the rows from bytes, then one more int: where the file stands.
  int ReadRows(const std::string& bytes) {
    Put("My Documents/Velmorant/rows.dat", bytes);
    DataFile file;
    EXPECT_TRUE(file.Open(u"rows.dat", DataFileRead));
    countRead = list.TransferTexts(file);
    int after = -1;
    file.TransferInt(after);
    return after;
  }
  std::u16string Row(size_t i) const { return list.rows[i].GetText(); }

  TextBoxList list;
  bool countRead = false;
};

TEST_F(TransferTextsTest, WritesTheCountThenEachText) {
  DataFile file;
  ASSERT_TRUE(file.Open(u"rows.dat", DataFileWrite));
  list.TransferTexts(file);
  ASSERT_TRUE(file.Close());
  // The count comes first, then each row's length and its text; the empty row writes only its
  // length line "0".
  EXPECT_EQ(Get("My Documents/Velmorant/rows.dat"), "3\n1\na\n0\n2\nbc\n");
}

TEST_F(TransferTextsTest, AsManyTextsAsRowsFillEveryRow) {
  EXPECT_EQ(ReadRows("3\n1\nx\n2\nyy\n0\n7\n"), 7);
  EXPECT_TRUE(countRead);
  EXPECT_EQ(Row(0), u"x");
  EXPECT_EQ(Row(1), u"yy");
  EXPECT_EQ(Row(2), u"");
}

TEST_F(TransferTextsTest, ExtraTextsAreReadAndDropped) {
  // All five texts are consumed (the 7 follows them), but only the first three fill rows and no
  // rows are added.
  EXPECT_EQ(ReadRows("5\n1\np\n1\nq\n1\nr\n1\ns\n1\nt\n7\n"), 7);
  EXPECT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(Row(2), u"r");
}

TEST_F(TransferTextsTest, FewerTextsLeaveTheLaterRowsAlone) {
  EXPECT_EQ(ReadRows("1\n1\nz\n7\n"), 7);
  EXPECT_EQ(Row(0), u"z");
  EXPECT_EQ(Row(1), u"");
  EXPECT_EQ(Row(2), u"bc");
}

TEST_F(TransferTextsTest, ADamagedCountReadsNoTexts) {
  // A huge count, a negative one, one beyond the texts present and an empty file each fail, and
  // every row keeps its text.
  for (const char* bytes : {"2147483000\n1\nz\n", "-4\n1\nz\n", "99\n1\nz\n", ""}) {
    SCOPED_TRACE(bytes);
    ReadRows(bytes);
    EXPECT_FALSE(countRead);
    EXPECT_EQ(Row(0), u"a");
    EXPECT_EQ(Row(2), u"bc");
  }
}

}  // namespace
}  // namespace qm
