#pragma once
// With "Always graph in radians" the graphs evaluate in radians, whatever
// the user's angle mode; the mode is put back when the work is done.

#include "math/Settings.h"

namespace qm {

class GraphRadiansScope {
public:
  explicit GraphRadiansScope(bool forced) : saved_(gEvalAngleMode), forced_(forced) {
    if (forced_) gEvalAngleMode = AngleRadians;
  }
  ~GraphRadiansScope() {
    if (forced_) gEvalAngleMode = saved_;
  }
  GraphRadiansScope(const GraphRadiansScope&) = delete;
  GraphRadiansScope& operator=(const GraphRadiansScope&) = delete;

private:
  int saved_;
  bool forced_;
};

}  // namespace qm
