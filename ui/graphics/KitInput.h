#pragma once
// The kit's hardware-key input: while open, the program owns the hardware
// keys; the key list tells which virtual keys are the eight hardware keys,
// turned with the display so that "up" always points up on the back buffer.

#include <cstdint>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"

namespace qm {

class KitDisplay;

struct KeyList {
  uint32_t up = 0;
  uint32_t down = 0;
  uint32_t left = 0;
  uint32_t right = 0;
  uint32_t start = 0;
  uint32_t buttonA = 0;
  uint32_t buttonB = 0;
  uint32_t buttonC = 0;
};

class KitInput {
public:
  // The display gives the orientation the keys are turned for; it may be null
  // (portrait).
  KitInput(KitContext& context, const KitDisplay* display);

  KitStatus Open();
  KitStatus Close();
  bool IsOpen() const { return open_; }

  KitStatus HardwareKeys(KeyList& keys) const;

private:
  KitContext& context_;
  const KitDisplay* display_;
  bool open_ = false;
};

}  // namespace qm
