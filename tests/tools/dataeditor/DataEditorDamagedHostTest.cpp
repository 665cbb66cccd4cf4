// Damaged data files through the host: the editor opens with the sets it
// can read, the calculator reads them, and the files it writes back keep
// them; a run that never enters the editor leaves the files as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/dataeditor/DataEditorHostSupport.h"

namespace qm::test {
namespace {

constexpr char kHugeCount[] = "999999999\n";

class DataEditorDamaged : public DataEditorHost {
protected:
  // Set "data" {1, 2} and {3}, as a file holds it.
  static GridRecord Data() { return GridRecord{"data", 0, 100, 100, {{"1", "2", ""}, {"3", ""}}}; }
  // The whole file without its count line.
  static std::string WithoutCount(const std::string& file) { return file.substr(file.find('\n') + 1); }
  std::string Visit() const {
    return TapProgram(3) + "shot list.png\n" + TapTab(1) + "shot matrix.png\n" + TapProgram(0) + Solve("data2") +
           TapCloseBox();
  }
  // The set "data" read, shown, published and written back first of the
  // file's sets.
  void ExpectDataKept(const AppRun& run, int32_t sets) {
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<std::string> want = {"data2", "{3}", ""};
    EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run))), want);
    EXPECT_FALSE(ShowsLabel(Shot(run, "list.png"), u"No list sets have been created."));
    EXPECT_TRUE(ShowsLabel(Shot(run, "matrix.png"), u"No matrices have been created."));
    const std::string tables = File(run, "tables.dat");
    EXPECT_EQ(tables.substr(0, 9), std::to_string(sets) + "\n4\ndata\n") << tables;
    EXPECT_NE(tables.find("\n2\n0\n3\n1\n1\n1\n2\n0\n0\n2\n1\n3\n0\n"), std::string::npos) << tables;
  }
};

TEST_P(DataEditorDamaged, AHugeCountKeepsTheRecordsThatFollowIt) {
  const std::string tables = kHugeCount + WithoutCount(GridFile({Data()}, 0, 0));
  ExpectDataKept(RunHost("huge", Visit(), tables, kHugeCount), 1);
  // Unentered, the editor writes nothing over them.
  const AppRun untouched = RunHost("huge-unentered", "frames 1\n" + TapCloseBox(), tables, kHugeCount);
  ASSERT_EQ(untouched.exit, 0) << untouched.output;
  EXPECT_EQ(File(untouched, "tables.dat"), tables);
  EXPECT_EQ(File(untouched, "matrix.dat"), kHugeCount);
}

TEST_P(DataEditorDamaged, ATruncatedFileKeepsWhatWasReadBeforeTheCut) {
  // A second set cut inside its first column, and no fields after it.
  const std::string whole = GridFile({Data(), GridRecord{"more", 0, 100, 100, {{"7", "8", ""}, {""}}}}, 0, 0);
  const std::string cut = whole.substr(0, whole.find("\n8\n"));
  // The matrix is cut before its columns: nothing of it can be shown.
  const AppRun run = RunHost("truncated", Visit(), cut, "1\n1\nM\n0\n0\n100\n");
  ExpectDataKept(run, 2);
  EXPECT_NE(File(run, "tables.dat").find("4\nmore\n"), std::string::npos);
  EXPECT_EQ(File(run, "matrix.dat").substr(0, 2), "0\n");
}

TEST_P(DataEditorDamaged, AnUntypableNameKeepsItsSetAndEverySetAfterIt) {
  // A name that starts with a 0 byte, one with a space; a matrix named like
  // the first.
  const std::string tables = GridFile({GridRecord{"A", 0, 100, 100, {{"1", ""}}},
                                       GridRecord{std::string("\0B", 2), 0, 100, 100, {{"2", ""}}},
                                       GridRecord{"my set", 0, 100, 100, {{"3", ""}}},
                                       GridRecord{"C", 0, 100, 100, {{"4", ""}}}},
                                      0, 0);
  const std::string matrices = GridFile({GridRecord{std::string("\0N", 2), 0, 100, 100, {{"5"}}}}, 1, 0);
  const std::string script = TapProgram(3) + TapProgram(0) + Solve("A") + Solve("list1") + Solve("myset") +
                             Solve("C") + Solve("matrix1") + TapCloseBox();
  const AppRun saved = RunHost("untypable", script, tables, matrices);
  ASSERT_EQ(saved.exit, 0) << saved.output;
  const std::vector<std::string> want = {"A", "{1}", "list1", "{2}", "myset", "{3}", "C", "{4}", "matrix1", "{{5}}",
                                         ""};
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(saved))), want);
  const std::string written = File(saved, "tables.dat");
  EXPECT_EQ(written.substr(0, 2), "4\n") << written;
  for (const char* name : {"\n1\nA\n", "\n5\nlist1\n", "\n5\nmyset\n", "\n1\nC\n"})
    EXPECT_NE(written.find(name), std::string::npos) << name << " in " << written;
  EXPECT_NE(File(saved, "matrix.dat").find("\n7\nmatrix1\n"), std::string::npos);

  // What was saved reads back whole and is saved the same again.
  const AppRun again =
      RunHost("untypable-again", TapProgram(3) + TapProgram(0) + Solve("C") + TapCloseBox(), written,
              File(saved, "matrix.dat"));
  ASSERT_EQ(again.exit, 0) << again.output;
  EXPECT_EQ(File(again, "tables.dat"), written);
  EXPECT_EQ(File(again, "matrix.dat"), File(saved, "matrix.dat"));
}

INSTANTIATE_TEST_SUITE_P(Skins, DataEditorDamaged, ::testing::ValuesIn(kGallerySkins), SkinName);

}  // namespace
}  // namespace qm::test
