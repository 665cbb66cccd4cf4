#pragma once
// Where the dialogs screen puts its launch buttons and its answer line, in
// small-skin pixels (doubled with the VGA skin), and what it writes. The
// gallery tests tap and probe the same places.

#include <cstdint>
#include <string>

namespace qm::gallery::dialogs {

// The launch buttons: the save dialog, the file browser, the Yes/No prompt
// and the OK prompt along one row, and below them one that folds the input
// pad away.
constexpr int32_t kLaunchY = 24, kFoldY = 46;
constexpr int32_t kSaveX = 0, kBrowseX = 60, kAskX = 120, kOkX = 180, kFoldX = 0;
inline constexpr char16_t kSaveCaption[] = u"Save", kBrowseCaption[] = u"Open", kAskCaption[] = u"Ask",
                          kOkCaption[] = u"OK", kFoldCaption[] = u"Fold";
// The answer line.
constexpr int32_t kAnswerX = 4, kAnswerY = 70;

inline constexpr char16_t kFolder[] = u"Calculator";
inline constexpr char16_t kExtension[] = u"pqc";
inline constexpr char16_t kBrowserTitle[] = u"Calculator Files";
inline constexpr char16_t kAskMessage[] = u"Start a new document?";
inline constexpr char16_t kOkMessage[] = u"The graph cannot be drawn.";
// The prompts' top.
constexpr int32_t kPromptY = 80;

// What an accepted save writes to its file.
inline constexpr char kSavedBytes[] = "saved by the dialog\r\n";

inline std::u16string SavedText(const std::u16string& path) { return u"Saved " + path; }
inline constexpr char16_t kCancelledText[] = u"Not saved";
inline std::u16string OpenedText(const std::u16string& path) { return u"Open " + path; }
inline constexpr char16_t kNoFileText[] = u"No file";
inline constexpr char16_t kYesText[] = u"Answer: Yes", kNoText[] = u"Answer: No";

}  // namespace qm::gallery::dialogs
