/*
 * Each graph type's new rows come from a static table of labelled rows with starting texts, plus
 * the row indices that get a separator line above them. EditorRows2D and EditorRows3D pick a
 * layout by its position in kLayouts2D or kLayouts3D, so that position is the type number.
 * FillEditorRows then copies the chosen layout into a text-box list. Reordering a table's entries
 * or rows changes which rows a type gets and which row each stored text is read back into.
 */
#include "graph/screen/GraphEditorRows.h"

#include "ui/textbox/TextBoxList.h"

namespace qm {

namespace {

// Glyphs inside the texts: \u00E5 theta (229), \u00ED pi (237), \u00F2 phi
// (242), \u00F5 the cylindrical second angle (245); "2\u00ED" is 2 pi.
constexpr EditorRowSpec kFunction2D[] = {{u"y=", u""}};
// The separator set kAboveRow2 falls above row index 2, "Umin=", which splits the x and y
// expressions from the U range.
constexpr EditorRowSpec kParametric2D[] = {
    {u"x=", u""}, {u"y=", u""}, {u"Umin=", u"0"}, {u"Umax=", u"2\u00ED"}, {u"Upoints=", u"48"}};
constexpr EditorRowSpec kPolar2D[] = {
    {u"r=", u""}, {u"\u00E5min=", u"0"}, {u"\u00E5max=", u"2\u00ED"}, {u"\u00E5points=", u"48"}};

constexpr EditorRowSpec kFunction3D[] = {{u"z=", u""}, {u"Xpoints=", u"20"}, {u"Ypoints=", u"20"}};
constexpr EditorRowSpec kParametric3D[] = {
    {u"x=", u""},     {u"y=", u""},          {u"z=", u""},     {u"Umin=", u"0"},        {u"Umax=", u"2\u00ED"},
    {u"Upoints=", u"20"}, {u"Vmin=", u"0"}, {u"Vmax=", u"2\u00ED"}, {u"Vpoints=", u"20"}};
constexpr EditorRowSpec kSpherical3D[] = {
    {u"r=", u""},           {u"\u00E5min=", u"0"}, {u"\u00E5max=", u"2\u00ED"}, {u"\u00E5points=", u"20"},
    {u"\u00F2min=", u"0"}, {u"\u00F2max=", u"\u00ED"}, {u"\u00F2points=", u"20"}};
constexpr EditorRowSpec kCylindrical3D[] = {
    {u"r=", u""},           {u"\u00E5min=", u"0"}, {u"\u00E5max=", u"2\u00ED"}, {u"\u00E5points=", u"20"},
    {u"\u00F5min=", u"0"}, {u"\u00F5max=", u"\u00ED"}, {u"\u00F5points=", u"20"}};

constexpr int32_t kAboveRow1[] = {1};
constexpr int32_t kAboveRow2[] = {2};
// Zero-based indices: in kParametric3D, row 3 is "Umin=" and row 6 is "Vmin=", so the three
// expressions, the U range and the V range each form a group.
constexpr int32_t kAboveRows3And6[] = {3, 6};
// Rows 1 and 4 are the first and second angle's min rows in both the spherical and the cylindrical
// layout.
constexpr int32_t kAboveRows1And4[] = {1, 4};

// The function layout has an empty separator span, so no line is drawn.
const EditorRowsLayout kLayouts2D[] = {
    {kFunction2D, {}},
    {kParametric2D, kAboveRow2},
    {kPolar2D, kAboveRow1},
};
const EditorRowsLayout kLayouts3D[] = {
    {kFunction3D, kAboveRow1},
    {kParametric3D, kAboveRows3And6},
    {kSpherical3D, kAboveRows1And4},
    {kCylindrical3D, kAboveRows1And4},
};

}  // namespace

const EditorRowsLayout* EditorRows2D(int type) {
  // Only types 0-2 exist here, so type 3 and the stat plot codes get null, and their editors
  // receive no rows from these tables.
  return type >= 0 && type < static_cast<int>(std::size(kLayouts2D)) ? &kLayouts2D[type] : nullptr;
}

const EditorRowsLayout* EditorRows3D(int type) {
  return type >= 0 && type < static_cast<int>(std::size(kLayouts3D)) ? &kLayouts3D[type] : nullptr;
}

void FillEditorRows(TextBoxList& editor, const EditorRowsLayout& layout) {
  // The list is cleared before rows are added, so it ends with exactly the layout's row count and
  // never keeps leftovers from earlier rows.
  editor.Clear();
  AppendTextBoxes(editor.rows, layout.rows.size());
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    TextBox& row = editor.rows[i];
    row.label = layout.rows[i].label;
    row.SetTextKeepingCaretValid(layout.rows[i].text);
  }
  editor.separatorRows.assign(layout.separators.begin(), layout.separators.end());
}

}  // namespace qm
