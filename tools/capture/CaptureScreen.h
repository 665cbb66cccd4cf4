#pragma once
// The screenshots program (program 6): saves the whole back buffer as
// numbered 8-bit RGB PNG files in a "ScreenShots" folder on main memory or
// on a storage card.
//
// The widgets are the truth while the screen is used: every draw reads the
// index, the file name, "Multiple Captures" and the storage choice back
// from them. So whatever changes the members from elsewhere (a shot, the
// settings file) writes the widgets too, or the next draw would undo it.
//
// A shot is requested by the screenshot key and taken at the start of the
// next frame, whichever program is current. Without "Multiple Captures" one
// press gives one shot; with it every frame while the key is held gives the
// next index, and at least one shot however quickly the key is let go.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurfaceTypes.h"
#include "ui/popups/DropDownList.h"
#include "ui/textbox/TextBox.h"

namespace qm {

class DataFile;
class KitSurface;

class CaptureScreen {
public:
  // Built after the skin is loaded: the layout is doubled with the VGA skin.
  // The storage list holds "Main Memory" and the cards present now.
  CaptureScreen();

  // Called first in every frame with the buffer as the previous frame left
  // it. A failed save is not shown (the index advances all the same); the
  // status says why: an unusable file name saves nothing.
  KitStatus CaptureFrame(KitSurface& backBuffer);
  // The screenshot key went down / came up.
  void RequestCapture();
  void OnScreenshotKeyUp();
  bool IsCaptureRequested() const { return captureRequested_ != 0; }

  // Settings entry 9: three ignored ints, the index, one ignored int, the
  // multiple-captures flag, the file name and the storage index (0 main
  // memory, n the n-th card). Values missing from a short file keep what
  // the widgets show.
  void Serialize(DataFile& file);

  // Takes the widgets' values, falls back to main memory for a storage
  // index the list does not have, and makes the folders.
  void UpdateFolder();
  void CreateFolders();

  void OnEnter();
  void OnLeave();
  bool OnPenDown(const Point& point);
  bool OnPenUp(const Point& point);
  bool OnPenMove(const Point& point);
  void Draw(const Rect& workArea);

  int32_t GetScreenshotIndex() const { return screenshotIndex_; }
  bool GetMultipleCaptures() const { return multipleCaptures_; }
  const std::u16string& GetFolder() const { return folder_; }
  const std::u16string& GetFileName() const { return fileName_; }
  int32_t GetStorageIndex() const { return storageList_.selected; }
  // Where the next shot goes; none for an unusable file name.
  std::optional<std::u16string> NextShotPath() const;

  // For the layout tests and the scripted runs.
  const TextBox& FileNameBox() const { return fileNameBox_; }
  const TextBox& IndexBox() const { return indexBox_; }
  const CheckBox& MultipleCapturesBox() const { return multipleCapturesBox_; }
  const DropDownList& StorageList() const { return storageList_; }
  // The two hints and whether the last draw showed them (a landscape
  // screen leaves them out where its room ends above them).
  const Label& SavedWhereLabel() const { return savedWhereLabel_; }
  const Label& ButtonHintLabel() const { return buttonHintLabel_; }
  bool SavedWhereShown() const { return savedWhereShown_; }
  bool ButtonHintShown() const { return buttonHintShown_; }

private:
  void ShowIndex();
  void PlaceForLandscape(const Rect& workArea);
  // The card's folder name for the current storage choice; empty for main
  // memory.
  std::u16string_view SelectedCardName() const;
  void ClampStorageIndex();

  uint8_t captureRequested_ = 0;
  // The key is still down; a shot has been taken since it went down.
  bool keyHeld_ = false;
  bool shotSincePress_ = false;
  TextBox fileNameBox_;
  TextBox indexBox_;
  CheckBox multipleCapturesBox_;
  Label myDocumentsLabel_;
  Label savedWhereLabel_;
  Label buttonHintLabel_;
  DropDownList storageList_;
  int32_t screenshotIndex_ = 0;
  bool multipleCaptures_ = false;
  std::u16string folder_;
  std::u16string fileName_;
  bool savedWhereShown_ = true;
  bool buttonHintShown_ = true;
};

}  // namespace qm
