#pragma once
// Symbolic work goes to the external computer-algebra program: the text is
// translated into its syntax, written to "Cas.txt" in the data folder, the
// program runs as a separate process while the frame loop stands still, and
// the fourth line of "Out.txt" comes back translated into the calculator's
// glyphs. One hand-off at a time; it blocks its caller until the program
// ends or the user presses a key.
//
// How the calculator uses it: when a solve needs the program, it makes the
// result row read-only as for any answer and calls HandToCas with the input
// text, its history list and the result row's index. Nothing else is needed:
// the waiting band is drawn and presented here, the input that arrives
// during the wait is handled here (any key cancels, pen input is dropped),
// and the answer or the error text is written into the row.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class KitDisplay;
class TextBoxList;

// One run of the program.
enum CasStatus : int32_t {
  kCasNotRun = -1,
  kCasAnswered = 0,
  // No candidate could be started, or "Out.txt" could not be opened.
  kCasFailed = 1,
  kCasCancelled = 2,
};

struct CasRequest {
  // 1: the program works in radians (radians and grads), 0: in degrees.
  int32_t radianFlag = 1;
  int32_t status = kCasNotRun;

  int32_t GetStatus() const { return status; }
};

// Set only while the wait loop runs (from its first turn).
extern bool gCasRunning;
// Set by a key press during the wait; the wait loop consumes it.
extern bool gCasCancelRequested;
bool IsCasRunning();
void RequestCasCancel();

inline constexpr std::u16string_view kCasCancelledMessage = u"Cancelled Xcas.";
// The result row's text when the program is not installed.
extern const std::u16string_view kCasInstallMessage;

// The exchange files and where the program is looked for.
inline constexpr std::u16string_view kCasRequestPath = u"\\My Documents\\Velmorant\\Cas.txt";
inline constexpr std::u16string_view kCasAnswerPath = u"\\My Documents\\Velmorant\\Out.txt";
inline constexpr std::u16string_view kCasTopDirKey = u"PMail\\Attachments";
inline constexpr std::u16string_view kCasTopDirValue = u"TopDir";

// Where the waiting band is drawn and shown. A null display draws nothing.
struct CasBand {
  KitDisplay* display = nullptr;
  // The top of the key pad; the band covers its upper edge.
  int32_t keyPadTop = 0;
};

// The calculator's hand-off: translates expression, shows the band, runs the
// program with the radian flag of gAngleMode, and writes the answer
// (translated back) or "Cancelled Xcas." or the install message into
// history.rows[resultRow], when that row still exists afterwards. False, and
// nothing done, while another hand-off runs.
bool HandToCas(std::u16string_view expression, TextBoxList& history, int32_t resultRow, const CasBand& band);

// The same without a row: the text the result row gets. False, result
// unchanged, while another hand-off runs.
bool HandTextToCas(std::u16string_view expression, std::u16string& result, const CasBand& band);

// The two translation tables (with the implicit-product shortening on the
// way back).
std::u16string TranslateToCas(std::u16string_view expression);
std::u16string TranslateFromCas(std::u16string_view answer);

// Writes "Cas.txt" from text, finds and runs the program, and on success
// replaces text with the answer line (untranslated).
bool RunCas(CasRequest& request, std::u16string& text);

// Starts one candidate with the argument vector and waits for it, pumping
// window messages; false when it could not be started (status kCasFailed) or
// was cancelled (status kCasCancelled).
bool RunCasProcess(CasRequest& request, const std::filesystem::path& program,
                   const std::vector<std::string>& arguments);

// The registry's TopDir; empty when the key or value is missing, empty, not
// text, or 100 characters or longer.
std::u16string ReadCasTopDir();

}  // namespace qm
