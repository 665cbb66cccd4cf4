#pragma once
// Status codes of the graphics kit. Every kit operation returns one of these:
// 0 is success, negative values are failures, and the one positive code
// reports a frame that finished late.

#include <cstdint>

namespace qm {

using KitStatus = int32_t;

constexpr KitStatus ToKitStatus(uint32_t code) { return static_cast<KitStatus>(code); }

constexpr KitStatus kKitOk = 0;
constexpr KitStatus kKitFail = ToKitStatus(0x80004005u);         // E_FAIL
constexpr KitStatus kKitInvalidArg = ToKitStatus(0x80070057u);   // E_INVALIDARG
constexpr KitStatus kKitOutOfMemory = ToKitStatus(0x8007000Eu);  // E_OUTOFMEMORY

// Surfaces and image files.
constexpr KitStatus kKitWriteFailed = ToKitStatus(0xC8660040u);    // an image file could not be written
constexpr KitStatus kKitBadImage = ToKitStatus(0xC8660050u);       // image data not recognised or corrupt
constexpr KitStatus kKitFileMissing = ToKitStatus(0xC8660060u);    // a file that does not exist
constexpr KitStatus kKitGlyphMismatch = ToKitStatus(0xC8660070u);  // font marker runs do not match the glyphs
constexpr KitStatus kKitNoPixels = ToKitStatus(0xC8660080u);       // the surface has no pixels
constexpr KitStatus kKitDisplayOwned = ToKitStatus(0xC8660090u);   // the surface belongs to the display
constexpr KitStatus kKitDisplayNotOpen = ToKitStatus(0xC86600A0u);
constexpr KitStatus kKitSurfaceLocked = ToKitStatus(0xC86600C0u);
constexpr KitStatus kKitSurfaceNotLocked = ToKitStatus(0xC86600D0u);

// Display and frame pacing.
constexpr KitStatus kKitNot16Bit = ToKitStatus(0xC8660110u);
constexpr KitStatus kKitDriverMissing = ToKitStatus(0xC8660120u);
constexpr KitStatus kKitSurfacesLost = ToKitStatus(0xC8660150u);
constexpr KitStatus kKitLateFrame = ToKitStatus(0x486600F0u);

// Resource pack.
constexpr KitStatus kPackFileMissing = ToKitStatus(0xC8660170u);
constexpr KitStatus kPackNotMapped = ToKitStatus(0xC8660180u);
constexpr KitStatus kPackPathNotFound = ToKitStatus(0xC8660190u);
constexpr KitStatus kPackBadMagic = ToKitStatus(0xC8660200u);
constexpr KitStatus kPackBadVersion = ToKitStatus(0xC8660210u);
constexpr KitStatus kPackDirectoryOverrun = ToKitStatus(0xC8660220u);
constexpr KitStatus kPackCorruptData = ToKitStatus(0xC8660240u);
constexpr KitStatus kPackStreamNotOpen = ToKitStatus(0xC8660250u);
constexpr KitStatus kPackZlibVersion = ToKitStatus(0xC8660260u);
constexpr KitStatus kPackStreamsOpen = ToKitStatus(0xC8660270u);

constexpr bool KitFailed(KitStatus status) { return status < 0; }

}  // namespace qm
