// "calculator.dat" and the calculator documents: the history in the
// layout of the mode in memory.

#include "tools/calculator/CalculatorScreen.h"

#include <vector>

#include "tools/shell/ShellGlobals.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

constexpr char16_t kHistoryFolder[] = u"\\My Documents\\Velmorant\\";
constexpr char16_t kHistoryFile[] = u"calculator.dat";
constexpr uint32_t kInputRowColor = 0xFFFFFFFF;

// The rows of a file, read in full before the history is touched, so that
// a file that ends early or holds a damaged count changes nothing.
bool ReadRows(DataFile& file, bool withColors, std::vector<std::u16string>& texts) {
  int count = 0;
  if (!file.ReadCount(count)) return false;
  texts.assign(static_cast<size_t>(count), std::u16string());
  for (std::u16string& text : texts) {
    file.ReadString(text);
    uint32_t color = 0;
    if (withColors) file.ReadColorValue(color);
  }
  if (texts.empty()) texts.emplace_back();
  return true;
}

}  // namespace

void CalculatorScreen::LoadCalculatorFile() {
  SetDataDirectory(kHistoryFolder);
  TransferFile(kHistoryFile, DataFileRead);
  ClearDataDirectory();
}

void CalculatorScreen::SaveCalculatorFile() {
  // A tutorial works on a history of its own; the user's was saved when it
  // started and comes back when it ends.
  if (!entered_ || ScreenTutorialRunning() || gWelcomeTourActive) return;
  SetDataDirectory(kHistoryFolder);
  TransferFile(kHistoryFile, DataFileWrite);
  ClearDataDirectory();
}

bool CalculatorScreen::TransferFile(std::u16string_view path, int direction) {
  DataFile file;
  if (!file.Open(path, direction)) return false;
  const bool standard = gCalculatorMode != 1;
  if (file.IsWriting()) {
    if (standard) file.WriteInt(gCalculatorMode);
    file.WriteInt(static_cast<int>(history_.rows.size()));
    for (TextBox& row : history_.rows) {
      std::u16string text = row.GetText();
      file.TransferString(text);
      if (standard) file.TransferColor(row.textColor);
    }
    return file.Close();
  }

  int mode = gCalculatorMode;
  if (standard && !file.ReadInt(mode)) return false;
  std::vector<std::u16string> texts;
  if (!ReadRows(file, standard, texts)) return false;
  // Only the two modes there are; anything else keeps the mode in memory.
  if (standard && (mode == 0 || mode == 1)) gCalculatorMode = mode;
  // A standard history is pairs of input and result rows ending in an input
  // row, which is what the writer leaves; a damaged or hand-made file that
  // ends on a result row gets its empty input row back.
  if (standard && texts.size() % 2 == 0) texts.emplace_back();

  history_.Clear();
  AppendTextBoxes(history_.rows, texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    TextBox& row = history_.rows[i];
    row.caption = std::move(texts[i]);
    row.MoveCaretToEnd();
    const bool result = standard && i % 2 == 1;
    row.readOnly = result;
    row.textColor = result ? gResultColor : kInputRowColor;
  }
  rememberedRow_ = -1;
  history_.Select(standard ? 0 : static_cast<int32_t>(texts.size()) - 1);
  if (!standard) RelabelStack();
  return true;
}

bool CalculatorScreen::OpenDocument(const std::u16string& path) {
  if (!TransferFile(path, DataFileRead)) return false;
  documentPath_ = path;
  return true;
}

bool CalculatorScreen::SaveDocument(const std::u16string& path) {
  if (!TransferFile(path, DataFileWrite)) return false;
  documentPath_ = path;
  return true;
}

void CalculatorScreen::FileSave() {
  if (documentPath_.empty()) {
    saveDialog_.Open();
    return;
  }
  TransferFile(documentPath_, DataFileWrite);
}

void CalculatorScreen::FileOpen() { fileBrowser_.Open(); }
void CalculatorScreen::FileSaveAs() { saveDialog_.Open(); }

}  // namespace qm
