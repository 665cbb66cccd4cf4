#include "KeyPadScreen.h"

#include <string>
#include <vector>

#include "KeyPadLayout.h"
#include "math/variables/CellGridSource.h"
#include "math/variables/VariableTable.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextButton.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/skin/SkinScale.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace keypad;

// The data editor's grids as the variable table reads them: column 0 is a
// list with numbers, column 1 holds only a space.
class EditorStandIn : public CellGridSource {
public:
  // Column 0 holds two cells, column 1 holds one, and any other column is empty.
  int GetCellCount(int column) const override { return column == 0 ? 2 : column == 1 ? 1 : 0; }
  int GetColumnCount() const override { return 2; }
  std::u16string_view GetCellText(int column, int row) const override {
    // Any column other than 0 reads as a single space, whatever the row.
    return column == 0 ? (row == 0 ? u"1" : u"2") : u" ";
  }
};

class KeyPadScreen : public GalleryScreen {
public:
  KeyPadScreen() {
    title_.centred = true;
    title_.caption = kTitle;
    title_.SetPosition(0, SkinScaled(kTitleY));
    entry_.SetPosition(0, SkinScaled(kEntryY));
    SetFocusedTextBox(&entry_);
    add_.caption = kAddCaption;
    add_.SetPosition(SkinScaled(kAddX), SkinScaled(kAddY));
    echo_.SetPosition(SkinScaled(kEchoX), SkinScaled(kEchoY));
    status_.SetPosition(SkinScaled(kStatusX), SkinScaled(kStatusY));

    // index is set again before each call: L1 uses column 0, L2 column 1, and M1 starts from
    // column 0.
    int index = 0;
    variables_.AddOrUpdate(kListColumn, &editor_, VariableKindEditorList, index);
    index = 1;
    variables_.AddOrUpdate(kBlankColumn, &editor_, VariableKindEditorList, index);
    index = 0;
    variables_.AddOrUpdate(kMatrix, &editor_, VariableKindEditorMatrix, index);
    // The calculator keeps its last answer here; the pop-ups never offer it.
    variables_.SetNumber(u"Ans", Complex{0, 0});
    // Both globals point at this member, so the destructor must clear them before the table goes.
    gComplexVariables = gEvalVariables = &variables_;
  }
  ~KeyPadScreen() override {
    gComplexVariables = gEvalVariables = nullptr;
    // The H key toggles this flag, so it is reset here and the next screen gets the pad shown.
    gInputPadHidden = false;
  }

  void Draw() override {
    // The shell draws the pad first, and no program under an open pop-up.
    if (gKeyPad != nullptr) {
      gKeyPad->Draw();
      // With a pop-up open, only the pad is drawn.
      if (gKeyPad->IsPopupOpen()) return;
    }
    title_.Draw();
    entry_.Draw();
    add_.Draw();
    echo_.caption = EchoText(entry_.GetText());
    echo_.Draw();
    // Layer 0 is shown when there is no pad.
    status_.caption = StatusText(gKeyPad ? gKeyPad->GetLayer() : 0, added_);
    status_.Draw();
  }

  void OnPenDown(const Point& point) override {
    if (gKeyPad != nullptr && gKeyPad->OnPenDown(point)) return;
    if (add_.OnPenDown(point)) return;
    entry_.OnPenDown(point);
  }

  void OnPenUp(const Point& point) override {
    NamePopupPick pick;
    // The pop-up gets the pen up first and then the pad itself; the pick it fills is not used
    // here.
    if (gKeyPad != nullptr && (gKeyPad->OnPopupPenUp(point, pick) || gKeyPad->OnPenUp(point))) return;
    if (add_.OnPenUp(point)) AddVariable();
  }

  void OnPenMove(const Point& point) override {
    if (gKeyPad != nullptr) gKeyPad->OnPenMove(point);
  }

  bool OnKeyDown(uint32_t key, const KeyList&) override {
    if (key != kHideKey) return false;
    gInputPadHidden = !gInputPadHidden;
    return true;
  }

private:
  void AddVariable() {
    // A one-letter, null-terminated name that wraps after 26 taps: the 27th tap (added_ 26) names
    // "a" again and overwrites it.
    const char16_t name[] = {static_cast<char16_t>(u'a' + added_ % 26), 0};
    // Each value is one more than the taps before it: the first tap sets a = 1 and the second b =
    // 2.
    variables_.SetNumber(name, Complex{static_cast<double>(added_ + 1), 0});
    ++added_;
  }

  Label title_;
  TextBox entry_;
  TextButton add_;
  Label echo_;
  Label status_;
  EditorStandIn editor_;
  ComplexVariableTable variables_;
  int32_t added_ = 0;
};

}  // namespace

// The screen size is ignored; the pad takes its size from the drawing target.
std::unique_ptr<GalleryScreen> MakeKeyPadScreen(int32_t, int32_t) { return std::make_unique<KeyPadScreen>(); }

}  // namespace qm::gallery
