#pragma once
// The save-as page: a name box typed on the on-screen keyboard, Save and
// Cancel, a red message line, and the question before a file is replaced
// (Save and Cancel then read "Yes" and "No").
//
// The dialog is retained state on the frame loop: the owner opens it, draws
// it last in every frame and offers it the pen first while it is open, and
// reads the answer once IsOpen turns false. Only a confirmed save sets
// WasAccepted; then the full path (folder "\" name "." extension) names the
// file to write. Cancel and Close leave the full path alone, so an owner
// that keeps its current document there never mistakes a cancel for a save.
//
// While open the dialog holds gModalActive and lifts it only around its own
// controls. The question belongs to the name it was asked about: any change
// to the name returns to Save and Cancel.
//
// Derived dialogs add controls through the four hooks; CheckOverwrite
// decides whether a Save needs a question. It looks the full path up where
// a data file would open, so owners open the dialog only while
// gDataDirectory is empty (the program's own folder).

#include <cstdint>
#include <string>

#include "ui/controls/Label.h"
#include "ui/controls/TextButton.h"
#include "ui/textbox/FocusReturn.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/Widget.h"

namespace qm {

class SaveDialog : public Widget {
public:
  SaveDialog();
  ~SaveDialog() override;

  void Open();
  void Close();
  bool IsOpen() const { return open; }
  // The dialog was closed by a confirmed Save; cleared by Open.
  bool WasAccepted() const { return accepted; }
  const std::u16string& GetName() const { return nameBox.GetText(); }

  void Draw();
  // True while open: the dialog takes every pen-down.
  bool OnPenDown(const Point& point) override;
  // True when one of the dialog's buttons took the pen-up.
  bool OnPenUp(const Point& point) override;

  // Drawn first, under the dialog's own controls.
  virtual void DrawExtras() {}
  // Offered the pen before the dialog's controls; true takes it.
  virtual bool OnPenDownExtras(const Point&) { return false; }
  virtual bool OnPenUpExtras(const Point&) { return false; }
  // True when the Save needs an answer first (the file exists); ask set
  // means the captions become the question's "Yes" and "No".
  virtual bool CheckOverwrite(bool& ask);

  // Set by the owner; no folder or extension leaves those parts out.
  std::u16string folder;
  std::u16string fullPath;
  std::u16string extension;
  TextBox nameBox;
  TextButton saveButton;
  TextButton cancelButton;
  Label message;
  // The box that had the focus when the dialog opened; forgotten when it
  // goes while the dialog is open.
  FocusReturn previousFocus;
  bool open = false;
  bool accepted = false;

private:
  bool Asking() const;
  void ReturnToSaveAndCancel();
  // The question was asked about another name than the box holds now.
  void ForgetStaleQuestion();
  bool OnSaveClicked();
  void DrawKeyboard();
  bool OfferKeyboardPenDown(const Point& point);
  void OfferKeyboardPenUp(const Point& point);

  std::u16string askedName_;
};

}  // namespace qm
