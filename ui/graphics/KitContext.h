#pragma once
// The kit's context: the one object every other kit object is created over.
// It records whether the display is open, because surfaces can only be given
// pixels while it is.

namespace qm {

class KitContext {
public:
  KitContext() = default;
  KitContext(const KitContext&) = delete;
  KitContext& operator=(const KitContext&) = delete;

  bool IsReady() const { return true; }

  bool IsDisplayOpen() const { return displayOpen_; }
  // Called by the display when it opens and closes.
  void SetDisplayOpen(bool open) { displayOpen_ = open; }

private:
  bool displayOpen_ = false;
};

}  // namespace qm
