// A frame of the calculator's history: TextBoxList::Draw over 200 rows of
// 4,000 characters each on the VGA back buffer, with the skin's font. The
// budget is 0.5 ms a frame. The rows are laid out incrementally (only the
// rows in view are drawn, a long text is measured once per line and shown
// through views of it), so the cost follows what is on screen, not the
// length of the history. "SelectAndDrawAtEnd" is a solve's one-off cost:
// the frame after a selection measures every row. "PlainVisibleLines" is the floor: the same number
// of screen lines drawn as ready-cut plain runs, no layout at all.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/VgaScreen.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm {
namespace {

constexpr int kWidth = bench::VgaScreen::kWidth;
constexpr int kRows = 200;
constexpr size_t kRowLength = 4000;
constexpr int32_t kListY = 36;
constexpr int32_t kListHeight = 400;

// An expression-like row: numbers joined by operators, some in parentheses.
std::u16string ExpressionRow(int row) {
  std::u16string text;
  for (int k = 0; text.size() < kRowLength; ++k) {
    const std::string term = std::to_string((row * 7919 + k * 104729) % 100000);
    if (k % 5 == 0) text += u'(';
    text.append(term.begin(), term.end());
    if (k % 5 == 4) text += u')';
    text += k % 3 == 0 ? u'+' : k % 3 == 1 ? u'*' : u'-';
  }
  text.resize(kRowLength);
  return text;
}

// A row of digits with no place to break: every line is cut by width.
std::u16string UnbrokenRow(int row) { return std::u16string(kRowLength, static_cast<char16_t>(u'0' + row % 10)); }

// The history's own settings over the shared screen.
struct Screen : bench::VgaScreen {
  Screen() { gColorParentheses = true; }
};

// The history after the calculator has shown it for a few frames: scrolled
// to its end with the last row focused, or to the middle.
void FillHistory(TextBoxList& list, std::u16string (*row)(int), bool middle) {
  list.SetPosition(0, kListY);
  list.SetSize(kWidth, kListHeight);
  AppendTextBoxes(list.rows, kRows);
  for (int i = 0; i < kRows; ++i) list.rows[static_cast<size_t>(i)].caption = row(i);
  SetFocusedTextBox(&list.rows.back());
  list.rows.back().MoveCaretToEnd();
  for (int frame = 0; frame < 3; ++frame) list.Draw();
  if (middle) {
    list.scrollBar.SetPosition(list.scrollBar.GetCount() / 2);
    for (int frame = 0; frame < 3; ++frame) list.Draw();
  }
}

void HistoryDraw(benchmark::State& state, std::u16string (*row)(int), bool middle) {
  Screen screen;
  TextBoxList list;
  FillHistory(list, row, middle);
  for (auto _ : state) {
    list.Draw();
    benchmark::ClobberMemory();
  }
  state.counters["drawn_rows"] = 0;
  for (const TextBox& box : list.rows) state.counters["drawn_rows"] += box.active ? 1 : 0;
}

void HistoryAtEnd(benchmark::State& state) { HistoryDraw(state, &ExpressionRow, false); }
void HistoryInTheMiddle(benchmark::State& state) { HistoryDraw(state, &ExpressionRow, true); }
void UnbrokenHistoryAtEnd(benchmark::State& state) { HistoryDraw(state, &UnbrokenRow, false); }

// A solve on the full history: the new last row selected, then the frame.
// The frame after a selection measures every row once (rows never drawn
// would count one line each), so this is the cost of one solve, not of
// every frame.
void SelectAndDrawAtEnd(benchmark::State& state) {
  Screen screen;
  TextBoxList list;
  FillHistory(list, &ExpressionRow, false);
  const int32_t last = static_cast<int32_t>(list.rows.size()) - 1;
  for (auto _ : state) {
    list.Select(last);
    list.Draw();
    benchmark::ClobberMemory();
  }
}

// The floor: as many full lines as the list shows, drawn as plain runs that
// were cut beforehand.
void PlainVisibleLines(benchmark::State& state) {
  Screen screen;
  const int32_t lineHeight = screen.renderer->GetLineHeight();
  const int32_t lines = lineHeight > 0 ? kListHeight / lineHeight : 0;
  std::vector<std::u16string> cut;
  const std::u16string text = ExpressionRow(0);
  for (size_t start = 0; cut.size() < static_cast<size_t>(lines); start += 36) cut.push_back(text.substr(start, 36));
  for (auto _ : state) {
    for (int32_t k = 0; k < lines; ++k)
      screen.renderer->DrawPlainText(cut[static_cast<size_t>(k)], 2, kListY + 2 + k * (lineHeight + 1));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(HistoryAtEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(HistoryInTheMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnbrokenHistoryAtEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectAndDrawAtEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainVisibleLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();
