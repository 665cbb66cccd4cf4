#include "ui/textbox/FocusReturn.h"

namespace qm {

namespace {

// Every return that exists, newest first. There are only a few (one a
// dialog), and the whole toolkit runs on the frame loop's thread.
FocusReturn* gFirstFocusReturn = nullptr;

}  // namespace

FocusReturn::FocusReturn() { Link(); }

FocusReturn::FocusReturn(const FocusReturn& other) : box_(other.box_) { Link(); }

FocusReturn& FocusReturn::operator=(const FocusReturn& other) {
  box_ = other.box_;
  return *this;
}

FocusReturn::~FocusReturn() { Unlink(); }

TextBox* FocusReturn::Take() {
  TextBox* box = box_;
  box_ = nullptr;
  return box;
}

void FocusReturn::Forget(const TextBox* box) { Follow(box, nullptr); }

void FocusReturn::Follow(const TextBox* from, TextBox* to) {
  if (from == nullptr) return;
  for (FocusReturn* kept = gFirstFocusReturn; kept != nullptr; kept = kept->next_)
    if (kept->box_ == from) kept->box_ = to;
}

void FocusReturn::Link() {
  next_ = gFirstFocusReturn;
  if (next_ != nullptr) next_->previous_ = this;
  gFirstFocusReturn = this;
}

void FocusReturn::Unlink() {
  if (previous_ != nullptr) {
    previous_->next_ = next_;
  } else if (gFirstFocusReturn == this) {
    gFirstFocusReturn = next_;
  }
  if (next_ != nullptr) next_->previous_ = previous_;
  previous_ = next_ = nullptr;
}

}  // namespace qm
