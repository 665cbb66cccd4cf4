#pragma once
// The box a modal page gives the focus back to when it closes. The page
// keeps it while it is open, but the box may go first: its screen freed at
// the end of the run, its grid emptied by a tutorial's end. A box that is
// destroyed, or overwritten by a move, while a page keeps it is forgotten,
// so that a page closing later gives the focus to nothing rather than to
// freed memory. A move of the box carries the keeping to the new object,
// as it carries the focus.

namespace qm {

class TextBox;

class FocusReturn {
public:
  FocusReturn();
  FocusReturn(const FocusReturn& other);
  FocusReturn& operator=(const FocusReturn& other);
  ~FocusReturn();

  void Keep(TextBox* box) { box_ = box; }
  TextBox* Get() const { return box_; }
  // The kept box, no longer kept.
  TextBox* Take();

  // The text box's own life: a box that goes is forgotten by every return
  // that keeps it; one whose contents move on is followed to its new place.
  static void Forget(const TextBox* box);
  static void Follow(const TextBox* from, TextBox* to);

private:
  void Link();
  void Unlink();

  TextBox* box_ = nullptr;
  FocusReturn* previous_ = nullptr;
  FocusReturn* next_ = nullptr;
};

}  // namespace qm
