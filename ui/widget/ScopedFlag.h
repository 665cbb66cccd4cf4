#pragma once
// Sets one of the input gates (or a control's flag) for the length of a
// call. Dialogs lift gModalActive or gPenCaptured around the controls they
// own; when the call may close the dialog, the flag is put back to what the
// dialog's own open state says by then, not to what it held before.

namespace qm {

class ScopedFlag {
public:
  ScopedFlag(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
  // On leaving, the flag takes *restoreFrom.
  ScopedFlag(bool& flag, bool value, const bool& restoreFrom) : ScopedFlag(flag, value) { restoreFrom_ = &restoreFrom; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag_ = restoreFrom_ ? *restoreFrom_ : saved_; }

private:
  bool& flag_;
  bool saved_;
  const bool* restoreFrom_ = nullptr;
};

}  // namespace qm
