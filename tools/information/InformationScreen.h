#pragma once
// The information screen (program 8): the splash picture and ten centred
// credit and version lines. The picture is read from the pack on the first
// draw only; a picture that is missing draws nothing, and is not looked for
// again.

#include <memory>

#include "tools/information/InformationLines.h"
#include "ui/controls/Label.h"

namespace qm {

class KitContext;
class ResourcePack;
class Sprite;

class InformationScreen {
public:
  // Built after the skin is loaded, for a screen of that height.
  explicit InformationScreen(int32_t screenHeight);
  ~InformationScreen();
  InformationScreen(const InformationScreen&) = delete;
  InformationScreen& operator=(const InformationScreen&) = delete;

  void Draw(KitContext* context, ResourcePack* pack);

  const Label& GetLabel(int32_t i) const { return labels_[i]; }
  // Null until the first draw.
  const Sprite* GetSplash() const { return splash_.get(); }

private:
  std::unique_ptr<Sprite> splash_;
  Label labels_[kInformationLineCount];
};

}  // namespace qm
