#pragma once
// Window messages as the frame and the backends exchange them. The numbers
// and the meaning of the two parameters follow the desktop window system the
// application was written for, so that the frame's message table reads the
// same on every backend.

#include <cstdint>

namespace qm::platform {

struct WindowObject;
using WindowHandle = WindowObject*;

using MessageParam = uintptr_t;  // wParam
using MessageData = intptr_t;    // lParam
using MessageResult = intptr_t;

struct WindowMessage {
  WindowHandle window = nullptr;
  uint32_t message = 0;
  MessageParam wParam = 0;
  MessageData lParam = 0;
};

constexpr uint32_t kWmCreate = 0x0001;
constexpr uint32_t kWmDestroy = 0x0002;
constexpr uint32_t kWmActivate = 0x0006;
constexpr uint32_t kWmQuit = 0x0012;
constexpr uint32_t kWmKeyDown = 0x0100;
constexpr uint32_t kWmKeyUp = 0x0101;
constexpr uint32_t kWmSysCommand = 0x0112;
constexpr uint32_t kWmMouseMove = 0x0200;
constexpr uint32_t kWmLButtonDown = 0x0201;
constexpr uint32_t kWmLButtonUp = 0x0202;
constexpr uint32_t kWmLButtonDblClk = 0x0203;
constexpr uint32_t kWmUser = 0x0400;

// WM_ACTIVATE low word.
constexpr MessageParam kWaInactive = 0;
constexpr MessageParam kWaActive = 1;

// WM_SYSCOMMAND commands (compared after masking with 0xFFF0).
constexpr MessageParam kScClose = 0xF060;

// Key message lParam: bit 30 is the key's previous state (set on an
// auto-repeat), bit 31 is set on a release.
constexpr MessageData kKeyRepeatCount = 1;
constexpr MessageData kKeyPreviousDown = MessageData{1} << 30;
constexpr MessageData kKeyReleasing = static_cast<MessageData>(uint32_t{1} << 31);

// Stylus points travel in lParam as signed 16-bit x (low word) and y (high word).
constexpr MessageData PackPoint(int x, int y) {
  return static_cast<MessageData>((static_cast<uint32_t>(static_cast<uint16_t>(x))) |
                                  (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16));
}
constexpr int PointX(MessageData lParam) { return static_cast<int16_t>(static_cast<uint32_t>(lParam) & 0xFFFF); }
constexpr int PointY(MessageData lParam) {
  return static_cast<int16_t>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
}

// Virtual-key codes the backends produce.
constexpr uint32_t kVkBack = 0x08;
constexpr uint32_t kVkReturn = 0x0D;
constexpr uint32_t kVkShift = 0x10;
constexpr uint32_t kVkControl = 0x11;
constexpr uint32_t kVkCapital = 0x14;
constexpr uint32_t kVkSpace = 0x20;
constexpr uint32_t kVkLeft = 0x25;
constexpr uint32_t kVkUp = 0x26;
constexpr uint32_t kVkRight = 0x27;
constexpr uint32_t kVkDown = 0x28;
constexpr uint32_t kVkDelete = 0x2E;
// The hardware keys A, B, C and start.
constexpr uint32_t kVkHardwareA = 0xC1;
constexpr uint32_t kVkHardwareB = 0xC2;
constexpr uint32_t kVkHardwareC = 0xC3;
constexpr uint32_t kVkHardwareStart = 0xC4;

}  // namespace qm::platform
