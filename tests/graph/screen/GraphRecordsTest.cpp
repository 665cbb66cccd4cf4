// The graph files' records: the exact bytes written for every type, round
// trips of the fields each statistics plot keeps, and reads of files that
// are short, damaged, too long or hand-made. A kept file ("graphing.da2")
// keeps what can be read; a document is read whole or not at all.
#include <gtest/gtest.h>

#include <string>

#include "GraphFilesFixture.h"
#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/GraphEditorRows.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using GraphRecordsTest = GraphFilesTest;

// Joins the editor's row texts with commas inside brackets, as "[a,b]"; an editor with no rows
// gives "[]", and an empty row leaves nothing between its commas, as in "[a,,0]".
std::u16string RowTexts(const TextBoxList& editor) {
  std::u16string out = u"[";
  for (size_t r = 0; r < editor.rows.size(); ++r) {
    if (r > 0) out += u',';
    out += editor.rows[r].GetText();
  }
  return out + u']';
}

// Each 2D graph as its type code and, for curves, its rows' texts, then
// after " |" each 3D graph alike: "0[x^2] 4 1[a,b,0,2\u00ED,48] | 0[,20,20]".
std::u16string Describe(const GraphScreen& screen) {
  std::u16string out;
  for (int32_t i = 0; i < screen.graphs2D.Count(); ++i) {
    if (i > 0) out += u' ';
    const int kind = screen.graphs2D.GetGraph(i)->GetKind();
    // The type code becomes one digit by offset from '0', so kind 4 (a scatter plot) writes "4".
    out += static_cast<char16_t>(u'0' + kind);
    // Only curves (kinds below GraphScatter) add their rows; a statistics plot shows its code
    // alone, so a screen holding a function "x^2" and a scatter plot gives "0[x^2] 4".
    if (kind < GraphScatter) out += RowTexts(*screen.graphs2D.GetEditor(i));
  }
  // The bar appears only when there is a 3D graph, so a 2D-only screen ends without it and a
  // 3D-only screen starts with it, as " | 0[,20,20]".
  if (screen.graphs3D.Count() > 0) out += u" |";
  for (int32_t i = 0; i < screen.graphs3D.Count(); ++i) {
    out += u' ';
    out += static_cast<char16_t>(u'0' + screen.graphs3D.GetGraph(i)->GetType());
    out += RowTexts(*screen.graphs3D.GetEditor(i));
  }
  return out;
}

// A function graph's record with a non-empty row: code 0, shown 1, colour 65535, style 1, one row,
// then the text's byte length and the text; FunctionRecord("x^2") gives
// "0\n1\n65535\n1\n1\n3\nx^2\n".
std::string FunctionRecord(const std::string& text) {
  return "0\n1\n65535\n1\n1\n" + std::to_string(text.size()) + "\n" + text + "\n";
}

// n function records "1", "2", ... after the count n.
std::string Functions(int n) {
  // Functions(2) gives "2\n" followed by FunctionRecord("1") and FunctionRecord("2").
  std::string bytes = std::to_string(n) + "\n";
  for (int i = 1; i <= n; ++i) bytes += FunctionRecord(std::to_string(i));
  return bytes;
}

// The Describe text of function graphs whose single rows hold the numbers from to to, matching
// what Functions writes: Texts(1, 3) gives "0[1] 0[2] 0[3]".
std::u16string Texts(int from, int to) {
  std::u16string out;
  for (int i = from; i <= to; ++i) {
    if (i > from) out += u' ';
    out += u"0[";
    // The digits are ASCII, so each char widens to the same char16_t.
    for (char c : std::to_string(i)) out += static_cast<char16_t>(c);
    out += u']';
  }
  return out;
}

// What Describe shows for n function graphs with empty rows, such as those a 2D count read without
// its records leaves: EmptyFunctions(2) gives "0[] 0[]".
std::u16string EmptyFunctions(int n) {
  std::u16string out;
  for (int i = 0; i < n; ++i) out += i > 0 ? u" 0[]" : u"0[]";
  return out;
}

// A 3D function graph with its defaults.
const std::string k3DFunction = "0\n1\n65535\n65535\n65535\n65535\n0\n2\n3\n0\n2\n20\n2\n20\n";

TEST_P(GraphRecordsTest, EveryTypeIsWrittenByteForByte) {
  struct Case {
    const char* name;
    void (*build)(GraphScreen&);
    std::string bytes;
  };
  // An empty row text is written as its length 0 with no text line after it, which is why
  // "function" ends "1\n0\n0\n" (one row, length 0, 3D count 0) while FunctionRecord is only
  // called here with non-empty text.
  const Case cases[] = {
      {"empty", [](GraphScreen&) {}, "0\n0\n"},
      {"x^2",
       [](GraphScreen& s) {
         s.CreateGraph2D(0);
         s.graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"x^2");
       },
       "1\n" + FunctionRecord("x^2") + "0\n"},
      {"function", [](GraphScreen& s) { s.CreateGraph2D(0); }, "1\n0\n1\n65535\n1\n1\n0\n0\n"},
      // "2" then the low byte of the pi glyph.
      {"parametric", [](GraphScreen& s) { s.CreateGraph2D(1); },
       "1\n1\n1\n65535\n1\n5\n0\n0\n1\n0\n2\n2\xED\n2\n48\n0\n"},
      {"polar", [](GraphScreen& s) { s.CreateGraph2D(2); }, "1\n2\n1\n65535\n1\n4\n0\n1\n0\n2\n2\xED\n2\n48\n0\n"},
      // Names, connect, frequency, line colour; the regression's colour,
      // line style and index.
      {"scatter", [](GraphScreen& s) { s.CreateStatPlot(kStatScatter); },
       "1\n4\n1\n65535\n1\n0\n0\n0\n0\n65535\n65535\n1\n-1\n0\n"},
      {"histogram", [](GraphScreen& s) { s.CreateStatPlot(kStatHistogram); }, "1\n5\n1\n65535\n1\n0\n0\n1\n1\n65535\n0\n"},
      {"box", [](GraphScreen& s) { s.CreateStatPlot(kStatBox); }, "1\n6\n1\n65535\n1\n0\n0\n1\n1\n65535\n0\n0\n"},
      {"normal", [](GraphScreen& s) { s.CreateStatPlot(kStatNormal); }, "1\n7\n1\n65535\n1\n0\n0\n1\n0\n65535\n0\n0\n"},
      // The 3D side after the 2D side, each in list order (every 3D
      // type's record: A3DRecordStoresItsColoursInOrderThenItsStyleAndMode).
      {"3D function", [](GraphScreen& s) { s.CreateGraph3D(GraphType3DFunction); }, "0\n1\n" + k3DFunction},
      {"both sides",
       [](GraphScreen& s) {
         // The graphs are made 3D, 2D, 3D, yet the bytes hold the 2D side first; the 3D graph with
         // "x*y" is editor 1, so its record comes second.
         s.CreateGraph3D(GraphType3DFunction);
         s.CreateGraph2D(0);
         s.CreateGraph3D(GraphType3DFunction);
         s.graphs3D.GetEditor(1)->rows[0].SetTextKeepingCaretValid(u"x*y");
       },
       "1\n0\n1\n65535\n1\n1\n0\n2\n" + k3DFunction +
           "0\n1\n65535\n65535\n65535\n65535\n0\n2\n3\n3\nx*y\n2\n20\n2\n20\n"},
  };
  // Each case starts from an empty kept file, builds its graphs and compares the bytes written
  // when the screen ends; Make then gives the next case a new screen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith("");
    c.build(Screen());
    EXPECT_EQ(WrittenAtEnd(), c.bytes);
    Make();
  }
}

TEST_P(GraphRecordsTest, StatisticsPlotsKeepTheirOwnFields) {
  ASSERT_TRUE(Screen().CreateStatPlot(kStatScatter));
  ASSERT_TRUE(Screen().CreateStatPlot(kStatBox));
  ASSERT_TRUE(Screen().CreateStatPlot(kStatNormal));
  ASSERT_TRUE(Screen().CreateStatPlot(kStatHistogram));
  auto& scatter = static_cast<ScatterPlot&>(*Screen().graphs2D.GetGraph(0));
  scatter.SetXListName(u"L1");
  scatter.SetYListName(u"L2");
  scatter.SetCheckOption(true);
  // Colours are stored with red in the low byte: 0x0000FF is full red and is written in RGB565 as
  // 63488 (0xF800); 0x00FF00 gives 2016 (0x07E0).
  scatter.SetLineColor(0x0000FF);
  scatter.SetStyle(MarkStyleCross);
  scatter.GetFittedCurve().SetColor(0x00FF00);
  scatter.GetFittedCurve().SetStyle(LineStyleTopShade);
  scatter.SetRegressionKind(3);
  static_cast<BoxPlot&>(*Screen().graphs2D.GetGraph(1)).SetModified(true);
  static_cast<NormalProbabilityPlot&>(*Screen().graphs2D.GetGraph(2)).SetDataAxis(DataAxisY);
  auto& histogram = static_cast<HistogramPlot&>(*Screen().graphs2D.GetGraph(3));
  // For a histogram the check option is the fill field, read back by GetFill, where a scatter
  // plot's is the connect field.
  histogram.SetCheckOption(false);
  histogram.SetVisible(false);

  // The records follow list order, which is the order the plots were made: scatter (4), box (6),
  // normal (7), histogram (5).
  const std::string bytes = WrittenAtEnd();
  EXPECT_EQ(bytes,
            "4\n"
            "4\n1\n65535\n2\n2\nL1\n2\nL2\n1\n0\n63488\n2016\n3\n3\n"  // red line, green regression
            "6\n1\n65535\n1\n0\n0\n1\n1\n65535\n1\n"                   // modified
            "7\n1\n65535\n1\n0\n0\n1\n0\n65535\n1\n"                   // the y list's data
            "5\n0\n65535\n1\n0\n0\n0\n1\n65535\n"                      // nothing after the line colour
            "0\n");

  // The same bytes read into a new screen, checked field by field.
  StartWith(bytes);
  ASSERT_EQ(Screen().graphs2D.Count(), 4);
  const auto& read = static_cast<const ScatterPlot&>(*Screen().graphs2D.GetGraph(0));
  EXPECT_EQ(read.GetXListName(), u"L1");
  EXPECT_EQ(read.GetYListName(), u"L2");
  EXPECT_TRUE(read.GetConnect());
  EXPECT_EQ(read.GetStyle(), MarkStyleCross);
  // Five bits of red keep only 0xF8 of 0xFF, so full red comes back as 0x0000F8; six bits of green
  // keep 0xFC of 0xFF.
  EXPECT_EQ(read.GetLineColor(), 0x0000F8u);  // through RGB565
  EXPECT_EQ(read.GetFittedCurve().GetColor(), 0x00FC00u);
  EXPECT_EQ(read.GetFittedCurve().GetStyle(), LineStyleTopShade);
  EXPECT_EQ(read.GetRegressionKind(), 3);
  // White comes back as 0xF8FCF8 and is written as 65535 again.
  EXPECT_EQ(read.GetColor(), 0xF8FCF8u);
  EXPECT_TRUE(static_cast<const BoxPlot&>(*Screen().graphs2D.GetGraph(1)).IsModified());
  EXPECT_EQ(static_cast<const NormalProbabilityPlot&>(*Screen().graphs2D.GetGraph(2)).GetDataAxis(), DataAxisY);
  EXPECT_FALSE(Screen().graphs2D.GetGraph(3)->IsVisible());
  EXPECT_FALSE(static_cast<const HistogramPlot&>(*Screen().graphs2D.GetGraph(3)).GetFill());
  // Writing the read plots gives the first bytes again, since each read value maps back to the
  // same RGB565 code.
  EXPECT_EQ(WrittenAtEnd(), bytes);
}

TEST_P(GraphRecordsTest, KeptFilesKeepWhatCanBeRead) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string graphs;
    int32_t mode;  // the screen starts in 3D mode
  };
  // A 2D count of two with the records "a" and "b" and no 3D count, which each user appends as it
  // needs.
  const std::string two = "2\n" + FunctionRecord("a") + FunctionRecord("b");
  auto crlf = [](std::string bytes) {
    // Inserting "\r" before a "\n" moves the "\n" to at + 1, so the next search starts at at + 2:
    // "2\n" becomes "2\r\n" and the search goes on from index 3.
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 2)) bytes.insert(at, "\r");
    return bytes;
  };
  // Each case that reads a positive 3D count ends in kMode2D and the rest keep the 3D mode
  // selected before the read; counts and records past sixteen per side are dropped, and reading
  // stops at an unknown code or a refused row count but keeps the graphs read before it.
  const Case cases[] = {
      {"two counts only", "0\n0\n", u"", kMode3D},
      {"the 2D count alone", "2\n", u"0[] 0[]", kMode3D},
      {"an empty file", "", u"", kMode3D},
      {"a function with three texts", "2\n0\n1\n65535\n1\n3\n1\na\n1\nb\n1\nc\n" + FunctionRecord("d") + "0\n",
       u"0[a] 0[d]", kMode3D},
      {"a parametric with two texts", "1\n1\n1\n65535\n1\n2\n1\na\n1\nb\n0\n", u"1[a,b,0,2\u00ED,48]", kMode3D},
      {"a record cut short", "1\n1\n1\n65535\n1\n2\n1\na\n1\n", u"1[a,,0,2\u00ED,48]", kMode3D},
      {"3D graphs", "0\n1\n" + k3DFunction, u" | 0[,20,20]", kMode2D},
      {"CRLF line ends", crlf(two + "0\n"), u"0[a] 0[b]", kMode3D},
      {"a huge count alone", "2147483647\n", EmptyFunctions(16), kMode3D},
      {"a huge count", "2147483647\n" + Functions(20).substr(3), Texts(1, 16), kMode3D},
      {"a negative count", "-3\n" + FunctionRecord("a") + "0\n", u"", kMode3D},
      {"a negative 3D count", two + "-1\n" + k3DFunction, u"0[a] 0[b]", kMode3D},
      {"17 graphs, then the 3D side", Functions(17) + "1\n" + k3DFunction, Texts(1, 16) + u" | 0[,20,20]", kMode2D},
      {"17 3D graphs", [] {
         // Seventeen 3D records behind a 2D count of zero; only sixteen come back.
         std::string bytes = "0\n17\n";
         for (int i = 0; i < 17; ++i) bytes += k3DFunction;
         return bytes;
       }(),
       [] {
         std::u16string out = u" |";
         for (int i = 0; i < 16; ++i) out += u" 0[,20,20]";
         return out;
       }(),
       kMode2D},
      {"code 3", "2\n" + FunctionRecord("a") + "3\n1\n65535\n1\n1\n1\nb\n1\n" + k3DFunction, u"0[a]", kMode3D},
      {"code 8", "2\n" + FunctionRecord("a") + "8\n1\n65535\n1\n" + FunctionRecord("b") + "0\n", u"0[a]", kMode3D},
      {"code -1", two.substr(0, 2) + "-1\n" + FunctionRecord("a") + "0\n", u"", kMode3D},
      {"a 3D code 4", two + "1\n4\n" + k3DFunction.substr(2), u"0[a] 0[b]", kMode2D},
      {"a refused row count", "2\n0\n1\n65535\n1\n99999\n1\na\n" + FunctionRecord("b") + "0\n", u"0[]", kMode3D},
      {"lines after the last record", two + "0\n" + FunctionRecord("c"), u"0[a] 0[b]", kMode3D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ending a screen can write the kept file, so the old screen is dropped before the case's
    // bytes are put, not after.
    screen.reset();
    Put(KeptFile(), c.bytes);
    Make();
    // Selecting 3D first makes any switch the read makes to 2D visible.
    Screen().modeGroup.Select(kMode3D);
    // A kept file is reloaded even when damaged, and no message is shown, not even for the
    // seventeenth graph that a document reports.
    ASSERT_TRUE(Screen().ReloadGraphFile());
    EXPECT_EQ(Describe(Screen()), c.graphs);
    EXPECT_EQ(Screen().modeGroup.GetSelected(), c.mode);
    EXPECT_FALSE(Screen().messageBox.IsShown());
  }
}

// A 3D record by itself, through a data file in the files' folder: the
// bytes written, and a graph read back from bytes.
class Record3DFile {
public:
  // DataFile opens "record.da2" by name under the device data directory set here, and path_ names
  // that file on the host, so Get and Put see what DataFile writes and reads when the caller
  // passes the kept file's folder.
  explicit Record3DFile(std::filesystem::path folder) : path_(std::move(folder) / "record.da2") {
    SetDataDirectory(u"\\My Documents\\Velmorant\\");
  }
  // The data directory is cleared again so it does not outlive this object.
  ~Record3DFile() { ClearDataDirectory(); }
  // Copies are deleted so only one object clears the data directory.
  Record3DFile(const Record3DFile&) = delete;
  Record3DFile& operator=(const Record3DFile&) = delete;

  // Writes one 3D record without its type code; the file is closed before its bytes are read back
  // from path_.
  std::string Write(GraphScreen& screen, Graph3D& graph, TextBoxList& editor) {
    DataFile file;
    EXPECT_TRUE(file.Open(u"record.da2", DataFileWrite));
    screen.Transfer3DGraph(file, graph, editor);
    EXPECT_TRUE(file.Close());
    return Get(path_);
  }
  // The bytes are put before the file is opened for reading; the result is what Transfer3DGraph
  // returns for the read.
  bool Read(GraphScreen& screen, const std::string& bytes, Graph3D& graph, TextBoxList& editor) {
    Put(path_, bytes);
    DataFile file;
    EXPECT_TRUE(file.Open(u"record.da2", DataFileRead));
    const bool followed = screen.Transfer3DGraph(file, graph, editor);
    file.Close();
    return followed;
  }

private:
  std::filesystem::path path_;
};

// Any type other than the first three, GraphType3DCylindrical included, gives a cylindrical graph.
std::unique_ptr<Graph3D> Make3D(int type) {
  switch (type) {
    case GraphType3DFunction: return std::make_unique<FunctionGraph3D>();
    case GraphType3DParametric: return std::make_unique<ParametricGraph3D>();
    case GraphType3DSpherical: return std::make_unique<SphericalGraph3D>();
    default: return std::make_unique<CylindricalGraph3D>();
  }
}

TEST_P(GraphRecordsTest, A3DRecordStoresItsColoursInOrderThenItsStyleAndMode) {
  Record3DFile record(KeptFile().parent_path());
  // Each default type: shown, four white colours, no colour style, filled,
  // then the rows' texts ("2" and the low byte of the pi glyph for 2 pi).
  const std::string white = "1\n65535\n65535\n65535\n65535\n0\n2\n";
  // Spherical and cylindrical graphs share one default record. A whole-file 3D record is the type
  // code followed by these bytes, so k3DFunction is "0\n" then the function default.
  const std::string angular = white + "7\n0\n1\n0\n2\n2\xED\n2\n20\n1\n0\n1\n\xED\n2\n20\n";
  // Indexed by type, which holds only while the four types count 0 to 3 in this order.
  const std::string defaults[] = {
      white + "3\n0\n2\n20\n2\n20\n",
      white + "9\n0\n0\n0\n1\n0\n2\n2\xED\n2\n20\n1\n0\n2\n2\xED\n2\n20\n",
      angular,
      angular,
  };
  for (int type = GraphType3DFunction; type <= GraphType3DCylindrical; ++type) {
    SCOPED_TRACE(type);
    const std::unique_ptr<Graph3D> graph = Make3D(type);
    TextBoxList editor;
    FillEditorRows(editor, *EditorRows3D(type));
    EXPECT_EQ(record.Write(Screen(), *graph, editor), defaults[type]);
  }

  // Colours 1 to 4 (red, green, blue, grey, each exact in RGB565), the
  // colour style, the render mode, the texts; read back into a fresh
  // graph, the same bytes again.
  FunctionGraph3D graph;
  TextBoxList editor;
  FillEditorRows(editor, *EditorRows3D(GraphType3DFunction));
  editor.rows[0].SetTextKeepingCaretValid(u"x*y");
  // Each channel already has zeros in the bits RGB565 drops, so the reads give these values
  // exactly: grey 0x808080 is written as 33808 (0x8410), blue 0xF80000 as 31.
  const uint32_t colors[] = {0x0000F8, 0x00FC00, 0xF80000, 0x808080};
  for (int k = 1; k <= 4; ++k) graph.SetColor(k, colors[k - 1]);
  graph.SetFillStyle(FillStyle3DDiagonalGradient);
  graph.SetDrawMode(DrawMode3DPoints);
  graph.SetEnabled(false);
  // Disabled (0), the four colours, colour style 3 for the diagonal gradient, render mode 32 for
  // points, then three rows with "x*y" first.
  const std::string bytes = "0\n63488\n2016\n31\n33808\n3\n32\n3\n3\nx*y\n2\n20\n2\n20\n";
  EXPECT_EQ(record.Write(Screen(), graph, editor), bytes);
  FunctionGraph3D back;
  TextBoxList backEditor;
  FillEditorRows(backEditor, *EditorRows3D(GraphType3DFunction));
  ASSERT_TRUE(record.Read(Screen(), bytes, back, backEditor));
  EXPECT_FALSE(back.IsEnabled());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(back.GetColor(k), colors[k - 1]) << k;
  EXPECT_EQ(backEditor.rows[0].GetText(), u"x*y");
  // The read graph writes the same bytes, so no field is lost on the way back.
  EXPECT_EQ(record.Write(Screen(), back, backEditor), bytes);

  // A colour style outside 0-4 and a render mode other than 1, 2 and 32
  // read as the defaults.
  for (const char* fields : {"5\n3\n", "-1\n0\n", "4\n33\n"}) {
    SCOPED_TRACE(fields);
    FunctionGraph3D odd;
    TextBoxList oddEditor;
    FillEditorRows(oddEditor, *EditorRows3D(GraphType3DFunction));
    ASSERT_TRUE(record.Read(Screen(), "1\n65535\n65535\n65535\n65535\n" + std::string(fields) + "1\n1\na\n", odd,
                            oddEditor));
    EXPECT_EQ(odd.GetFillStyle(), fields[0] == '4' ? FillStyle3DFourColorGradient : FillStyle3DNone);
    EXPECT_EQ(odd.GetDrawMode(), DrawMode3DFilled);
    EXPECT_EQ(oddEditor.rows[0].GetText(), u"a");
  }
}

TEST_P(GraphRecordsTest, AReadShowsEachSidesFirstPageWithItsFirstGraph) {
  // Nine 2D graphs page with the next-page arrow; three 3D graphs do not.
  std::string bytes = Functions(9) + "3\n";
  for (int i = 0; i < 3; ++i) bytes += k3DFunction;
  // Moving to page 1 before the read shows that the read resets both sides to page 0 and the first
  // graph.
  Screen().CreateGraph2D(0);
  Screen().side2D.ShowPageIndex(1);
  Put(KeptFile(), bytes);
  ASSERT_TRUE(Screen().ReloadGraphFile());
  EXPECT_EQ(Screen().side2D.page, 0);
  EXPECT_EQ(Screen().side2D.selected, 0);
  EXPECT_EQ(Screen().strip2D.GetCell(kCellNextPage)->iconIndex, kIconNextPage);
  EXPECT_EQ(Screen().side3D.selected, 0);
  // An icon index of -1 means the strip shows no next-page arrow for the 3D side.
  EXPECT_EQ(Screen().strip3D.GetCell(kCellNextPage)->iconIndex, -1);
}

TEST_P(GraphRecordsTest, ValuesOutsideTheirRangesReadAsTheDefaults) {
  StartWith(
      "4\n"
      "0\n2\n65535\n9\n1\n1\na\n"                           // shown 2, style 9
      "4\n1\n65535\n4\n0\n0\n1\n0\n65535\n65535\n5\n12\n"  // mark 4, line style 5, index 12
      "4\n1\n65535\n-1\n0\n0\n1\n0\n65535\n65535\n-1\n-2\n"
      "7\n1\n65535\n1\n0\n0\n1\n0\n65535\n2\n"                // data axis 2
      "0\n");
  // Every out-of-range field falls back: shown 2 reads as hidden, style 9 as a line, marks 4 and
  // -1 as a box, line styles 5 and -1 as a line, indexes 12 and -2 as -1, and data axis 2 as the x
  // list.
  ASSERT_EQ(Screen().graphs2D.Count(), 4);
  const Graph2D& function = *Screen().graphs2D.GetGraph(0);
  EXPECT_FALSE(function.IsVisible());
  EXPECT_EQ(function.GetStyle(), LineStyleLine);
  for (int32_t i : {1, 2}) {
    SCOPED_TRACE(i);
    const auto& scatter = static_cast<const ScatterPlot&>(*Screen().graphs2D.GetGraph(i));
    EXPECT_EQ(scatter.GetStyle(), MarkStyleBox);
    EXPECT_EQ(scatter.GetFittedCurve().GetStyle(), LineStyleLine);
    EXPECT_EQ(scatter.GetRegressionKind(), -1);
  }
  EXPECT_EQ(static_cast<const NormalProbabilityPlot&>(*Screen().graphs2D.GetGraph(3)).GetDataAxis(), DataAxisX);
}

TEST_P(GraphRecordsTest, ADamagedDocumentChangesNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    bool limitMessage;
  };
  // A 2D count of one and the record "a", with no 3D count after it.
  const std::string one = "1\n" + FunctionRecord("a");
  const Case cases[] = {
      {"an empty file", "", false},
      {"no 3D count", one, false},
      {"an unknown code", "1\n3\n1\n65535\n1\n1\n1\na\n0\n", false},
      {"a negative count", "-1\n0\n", false},
      {"a count the file cannot hold", "2147483647\n" + FunctionRecord("a") + "0\n", false},
      {"a refused row count", "1\n0\n1\n65535\n1\n99\n1\na\n0\n", false},
      {"the record's last field missing", "1\n4\n1\n65535\n1\n0\n0\n0\n0\n65535\n65535\n1\n", false},
      {"a text line missing", "1\n0\n1\n65535\n1\n1\n1\n", false},
      {"an unknown 3D code", one + "1\n7\n" + k3DFunction.substr(2), false},
      {"17 graphs", Functions(17) + "0\n", true},
  };
  // A polar graph with text, then good.pq2, then a parametric graph and the 3D mode, so the screen
  // holds state that no file matches and a failed open must leave all of it.
  ASSERT_TRUE(Screen().CreateGraph2D(2));
  Screen().graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"sin(\u00E5)");
  Put(Document("good.pq2"), "1\n" + FunctionRecord("x") + "0\n");
  ASSERT_TRUE(Screen().OpenDocument(u"Graphing\\good.pq2"));
  ASSERT_TRUE(Screen().CreateGraph2D(1));
  Screen().modeGroup.Select(kMode3D);
  // The state every failed open is compared with.
  const std::u16string before = Describe(Screen());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(Document("bad.pq2"), c.bytes);
    // Unlike a kept file, a document fails on any damage, including a count larger than its
    // records and a code the reader does not know.
    EXPECT_FALSE(Screen().OpenDocument(u"Graphing\\bad.pq2"));
    EXPECT_EQ(Describe(Screen()), before);
    EXPECT_EQ(Screen().modeGroup.GetSelected(), kMode3D);
    EXPECT_EQ(Screen().GetDocumentPath(), u"Graphing\\good.pq2");
    // Only the seventeenth graph shows the limit message; other damage fails silently.
    EXPECT_EQ(Screen().messageBox.IsShown(), c.limitMessage);
    if (c.limitMessage) {
      EXPECT_EQ(Screen().messageBox.caption, kLimitMessage);
    }
    // Hidden after each case so the next case's check sees only its own message.
    Screen().messageBox.Hide();
  }
  // A document with both sides is read whole.
  Put(Document("both.pq2"), "1\n" + FunctionRecord("w") + "1\n" + k3DFunction);
  EXPECT_TRUE(Screen().OpenDocument(u"Graphing\\both.pq2"));
  EXPECT_EQ(Describe(Screen()), u"0[w] | 0[,20,20]");
  // Lines after the last record do not damage a document.
  Put(Document("long.pq2"), "1\n" + FunctionRecord("y") + "0\n" + FunctionRecord("z"));
  EXPECT_TRUE(Screen().OpenDocument(u"Graphing\\long.pq2"));
  EXPECT_EQ(Describe(Screen()), u"0[y]");
}

TEST_P(GraphRecordsTest, AFileReadInPartIsRewrittenOnlyAfterEntry) {
  // A screen made only for the welcome tour must not cut the user's file
  // down to what it could read.
  const std::string cases[] = {
      Functions(17) + "0\n",
      "2\n" + FunctionRecord("a") + "9\n" + FunctionRecord("b") + "0\n",
      "1\n0\n1\n65535\n1\n999\n1\na\n0\n",
      "-2\n0\n",
  };
  // Cases read in part: more than sixteen graphs, an unknown code, a refused row count and a
  // negative count.
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 12));
    StartWith(bytes);
    // A screen never entered leaves the file exactly as it was.
    EXPECT_EQ(WrittenAtEnd(), bytes);
    Make();
    // An entered screen, once ended, writes what it read, so the file no longer holds the case's
    // bytes.
    Screen().OnEnter();
    screen.reset();
    EXPECT_NE(Get(KeptFile()), bytes);
    // The bytes are put back and a screen made again before the next case.
    Put(KeptFile(), bytes);
    Make();
  }
  // A file read whole is written back, entered or not, as the records it
  // held with their defaults.
  StartWith("2\n");
  // "2\n" reads as two default function graphs, written back as two full records with empty rows
  // and a 3D count of zero.
  EXPECT_EQ(WrittenAtEnd(), "2\n0\n1\n65535\n1\n1\n0\n0\n1\n65535\n1\n1\n0\n0\n");
  const std::string both = "1\n" + FunctionRecord("a") + "1\n" + k3DFunction;
  StartWith(both);
  EXPECT_EQ(WrittenAtEnd(), both);
}

TEST_P(GraphRecordsTest, ATutorialsGraphsNeverReachTheFile) {
  StartWith("1\n" + FunctionRecord("mine") + "0\n");
  // Not entered: nothing is written before the tutorial.
  EXPECT_FALSE(Screen().SaveGraphFileIfEntered());
  Screen().ClearAllGraphs();
  ASSERT_TRUE(Screen().CreateGraph2D(1));
  // The tutorial's parametric graph made on that screen never replaces "mine".
  EXPECT_EQ(WrittenAtEnd(), "1\n" + FunctionRecord("mine") + "0\n");

  Make();
  // A new screen reads "mine" again; after entry the edit to "ours" is saved.
  Screen().OnEnter();
  Screen().graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"ours");
  EXPECT_TRUE(Screen().SaveGraphFileIfEntered());
  const std::string saved = "1\n" + FunctionRecord("ours") + "0\n";
  EXPECT_EQ(Get(KeptFile()), saved);
  Screen().ClearAllGraphs();
  ASSERT_TRUE(Screen().CreateStatPlot(kStatBox));
  // The run ends while the tutorial runs.
  EXPECT_EQ(WrittenAtEnd(), saved);

  // At the tutorial's end the user's graphs come back and are kept again.
  Make();
  Screen().OnEnter();
  EXPECT_TRUE(Screen().SaveGraphFileIfEntered());
  Screen().ClearAllGraphs();
  // Reloading after the tutorial brings back the user's graphs, and edits after it are written at
  // the end again.
  ASSERT_TRUE(Screen().ReloadGraphFile());
  EXPECT_EQ(Describe(Screen()), u"0[ours]");
  Screen().graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"later");
  EXPECT_EQ(WrittenAtEnd(), "1\n" + FunctionRecord("later") + "0\n");
}

// Runs once, on the first skin.
INSTANTIATE_TEST_SUITE_P(Small, GraphRecordsTest, ::testing::Values(kGraphSkins[0]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
