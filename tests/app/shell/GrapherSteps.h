#pragma once
// The grapher's views as a user reaches them in the application running in
// this process, one step a frame: its tabs, the strips' cells and add
// menus, the mode group, its controls, and the menu bar's plot, fold and
// keyboard toggles.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "graph/screen/GraphScreen.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/shell/UserSteps.h"
#include "tests/tools/dataeditor/SampleDataFiles.h"
#include "ui/bars/TabControl.h"

namespace qm::test {

inline GraphScreen& Grapher(WatchedApplication& app) { return *app.Screens().grapher; }

inline Step GrapherTab(int32_t tab) {
  return Tap([tab](WatchedApplication& app) { return Grapher(app).tabs->GetTabRect(tab); });
}
inline Step StripCell(int32_t cell) {
  return Tap([cell](WatchedApplication& app) { return Grapher(app).StripCellRect(cell); });
}
inline Step MenuRow(MenuList GraphScreen::*menu, int32_t row) {
  return Tap([menu, row](WatchedApplication& app) { return (Grapher(app).*menu).GetItemRect(row); });
}
inline Step Mode(int32_t mode) {
  return Tap([mode](WatchedApplication& app) { return Grapher(app).ModeItemRect(mode); });
}
inline Step On(std::function<Rect(GraphScreen&)> where) {
  return Tap([where](WatchedApplication& app) { return where(Grapher(app)); });
}
inline Step MenuBarHit(int32_t hit) {
  return Tap([hit](WatchedApplication&) { return gMenuBar->GetTitleRect(hit); });
}
inline Step Plot() { return MenuBarHit(MenuBar::kHitAction); }
inline Step Fold() { return MenuBarHit(MenuBar::kHitFold); }
inline Step Keyboard() { return MenuBarHit(MenuBar::kHitKeyboard); }

inline std::vector<Step> Join(std::vector<Step> first, const std::vector<Step>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A function of x, typed into its row.
inline std::vector<Step> Function2D() {
  return {Enter(kProgramGraphing), StripCell(graphscreen::kCellAdd), MenuRow(&GraphScreen::equationMenu, 0), Type("X")};
}
inline std::vector<Step> Parametric2D() {
  return {Enter(kProgramGraphing), StripCell(graphscreen::kCellAdd), MenuRow(&GraphScreen::equationMenu, 1)};
}
inline std::vector<Step> AddStatPlot(int32_t index) {
  return {Enter(kProgramGraphing), StripCell(graphscreen::kCellAdd), MenuRow(&GraphScreen::statMenu, index)};
}
inline std::vector<Step> Surface() {
  return {Enter(kProgramGraphing), Mode(graphscreen::kMode3D), StripCell(graphscreen::kCellAdd), MenuRow(&GraphScreen::menu3D, 0),
          Type("X")};
}
// A function of T, so that its plot animates: the pad's "T", which the
// desktop keyboard types in lower case.
inline std::vector<Step> TimedFunction2D() {
  return {Enter(kProgramGraphing), StripCell(graphscreen::kCellAdd), MenuRow(&GraphScreen::equationMenu, 0),
          PadKey(u"T")};
}

// The data editor's sample set, selected, so that the list picker offers
// its lists.
inline void WriteSelectedSampleSet(const std::filesystem::path& root) {
  std::string tables = kSampleTables;
  tables.replace(tables.rfind("-1\n"), 3, "0\n");
  std::filesystem::create_directories(SettingsFolder(root));
  WriteText(SettingsFolder(root) / "tables.dat", tables);
}

}  // namespace qm::test
