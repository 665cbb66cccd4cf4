// What the calculator reports as stored is what reads back: complex list
// and matrix cells, a matrix assigned again in another shape, and saved
// lists and matrices after a restart, through the program, the data editor and
// its files.

#include "tests/tools/calculator/CalculatorHostSupport.h"

namespace qm::test {
namespace {

// The imaginary-unit glyph as calculator.dat stores it (its low byte); the
// keyboard has none, so the rows make i as sqrt(-1).
const std::string kI = "\xDD";

class CalculatorValuesHost : public CalculatorHostTest {
protected:
  // A second run in the first run's folder, on its device root: the
  // program restarted over the files it left.
  AppRun RunAgain(const AppRun& first, const std::string& script) {
    return RunProgramIn(first.dir, QM_PROGRAM, script, {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, {},
                        ProgramStart::AsPrepared);
  }
  static std::string Tables(const AppRun& run) { return ReadText(DataFolder(run) / "tables.dat"); }
  static std::string Matrices(const AppRun& run) { return ReadText(DataFolder(run) / "matrix.dat"); }
};

TEST_P(CalculatorValuesHost, ComplexCellsReadBackAsTheirValues) {
  const AppRun run = RunHost("complex", SolveRows({"L={1+2*sqrt(-1),3}", "L", "M={{1,2*sqrt(-1)}}", "M"}));
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(History(run), (std::vector<std::string>{"L={1+2*sqrt(-1),3}", "L={1+2" + kI + ",3}", "L",
                                                    "{1+2" + kI + ",3}", "M={{1,2*sqrt(-1)}}",
                                                    "M={{1,2" + kI + "}}", "M", "{{1,2" + kI + "}}", ""}));
  // The cells hold the texts the calculator showed.
  EXPECT_NE(Tables(run).find("\n4\n1+2" + kI + "\n1\n3\n"), std::string::npos) << Tables(run);
  EXPECT_NE(Matrices(run).find("\n1\n0\n1\n2\n2" + kI + "\n"), std::string::npos) << Matrices(run);
}

TEST_P(CalculatorValuesHost, AMatrixAssignedInAnotherShapeTakesThatShape) {
  const AppRun run = RunHost("reshape", SolveRows({"A={{1,2},{3,4}}", "A={{9,9,9},{9,9,9},{9,9,9}}", "A",
                                                   "A={{5}}", "A", "det(A)"}));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> history = History(run);
  ASSERT_EQ(history.size(), 13u);
  EXPECT_EQ(history[3], "A={{9,9,9},{9,9,9},{9,9,9}}");
  EXPECT_EQ(history[5], "{{9,9,9},{9,9,9},{9,9,9}}");
  EXPECT_EQ(history[7], "A={{5}}");
  EXPECT_EQ(history[9], "{{5}}");
  EXPECT_EQ(history[11], "5");
  // The record is the 1x1 matrix: one column of one cell.
  const std::string matrices = Matrices(run);
  EXPECT_EQ(matrices.substr(0, 6), "1\n1\nA\n") << matrices;
  EXPECT_NE(matrices.find("\n1\n0\n1\n1\n5\n0\n"), std::string::npos) << matrices;
}

TEST_P(CalculatorValuesHost, SavedListsAndMatricesAreKnownAfterARestart) {
  const AppRun first = RunHost("restart", SolveRows({"L={1,2,3}", "M={{1,2},{3,4}}"}));
  ASSERT_EQ(first.exit, 0) << first.output;
  ASSERT_EQ(Tables(first).substr(0, 6), "1\n1\nL\n");
  ASSERT_EQ(Matrices(first).substr(0, 6), "1\n1\nM\n");
  // The data editor is not visited in the second run.
  const AppRun second = RunAgain(first, "frames 1\n" + SolveRows({"L*2", "det(M)", "sum(L)", "L=5"}));
  ASSERT_EQ(second.exit, 0) << second.output;
  const std::vector<std::string> history = History(second);
  ASSERT_EQ(history.size(), 13u);
  EXPECT_EQ(history[5], "{2,4,6}");
  EXPECT_EQ(history[7], "-2");
  EXPECT_EQ(history[9], "6");
  EXPECT_EQ(history[11], "L is a list and cannot be converted into a number.");
}

INSTANTIATE_TEST_SUITE_P(Skins, CalculatorValuesHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
