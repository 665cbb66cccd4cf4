// CaptureScreen: the shots, the folders and the settings block.

#include "tools/capture/CaptureScreen.h"

#include "tools/capture/ScreenshotPath.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/files/TextHelpers.h"
#include "ui/graphics/KitSurface.h"

namespace qm {

namespace {

// KitSurface::SaveImageFile: 8-bit RGB PNG.
constexpr uint32_t kPngRgb8 = 2;

}  // namespace

void CaptureScreen::RequestCapture() {
  captureRequested_ = 1;
  keyHeld_ = true;
  shotSincePress_ = false;
}

void CaptureScreen::OnScreenshotKeyUp() {
  keyHeld_ = false;
  // A press let go before the next frame still gets its one shot, which
  // then ends the request.
  if (shotSincePress_) captureRequested_ = 0;
}

std::optional<std::u16string> CaptureScreen::NextShotPath() const {
  return ScreenshotFilePath(folder_, fileName_, screenshotIndex_);
}

KitStatus CaptureScreen::CaptureFrame(KitSurface& backBuffer) {
  if (captureRequested_ == 0) return kKitOk;
  const std::optional<std::u16string> path = NextShotPath();
  const KitStatus status = path ? backBuffer.SaveImageFile(*path, kPngRgb8) : kKitInvalidArg;
  screenshotIndex_ = NextScreenshotIndex(screenshotIndex_);
  // The draw reads the index back from the box: without this every shot
  // would overwrite the same file.
  ShowIndex();
  shotSincePress_ = true;
  if (!multipleCaptures_ || !keyHeld_) captureRequested_ = 0;
  return status;
}

std::u16string_view CaptureScreen::SelectedCardName() const {
  const int32_t i = storageList_.selected;
  if (i <= 0 || i >= static_cast<int32_t>(storageList_.items.size())) return {};
  return storageList_.items[static_cast<size_t>(i)];
}

void CaptureScreen::ClampStorageIndex() {
  if (storageList_.selected < 0 || storageList_.selected >= static_cast<int32_t>(storageList_.items.size()))
    storageList_.selected = 0;
}

void CaptureScreen::UpdateFolder() {
  multipleCaptures_ = multipleCapturesBox_.checked;
  fileName_ = fileNameBox_.GetText();
  ClampStorageIndex();
  folder_ = ScreenshotFolder(SelectedCardName());
  CreateFolders();
}

void CaptureScreen::CreateFolders() {
  // Full paths, so that a card's folders are made on the card whatever the
  // data directory is; it is left as it was.
  for (const std::u16string& folder : ScreenshotFolderChain(SelectedCardName())) CreateDataDirectory(folder);
}

void CaptureScreen::Serialize(DataFile& file) {
  // What the widgets show is what a value missing from the file keeps, and
  // what a written file holds.
  screenshotIndex_ = TextToInt(indexBox_.GetText());
  multipleCaptures_ = multipleCapturesBox_.checked;
  fileName_ = fileNameBox_.GetText();
  int ignored = 0;
  for (int i = 0; i < 3; ++i) {
    ignored = 0;
    file.TransferInt(ignored);
  }
  file.TransferInt(screenshotIndex_);
  ignored = 0;
  file.TransferInt(ignored);
  file.TransferBool(multipleCaptures_);
  file.TransferString(fileName_);
  file.TransferInt(storageList_.selected);
  if (!file.IsWriting()) {
    multipleCapturesBox_.checked = multipleCaptures_;
    fileNameBox_.caption = fileName_;
    fileNameBox_.MoveCaretToEnd();
  }
  ShowIndex();
  UpdateFolder();
}

}  // namespace qm
