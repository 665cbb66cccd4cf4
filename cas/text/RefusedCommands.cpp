#include "cas/text/RefusedCommands.h"

#include <algorithm>
#include <array>

namespace qm::cas {

namespace {

constexpr std::array<std::string_view, 28> kRefusedCommands = {
    // Native code and other interpreters.
    "insmod",        // loads a shared library into giac
    "lsmod",         // lists the loaded libraries
    "rmmod",         // unloads a library
    "cpp",           // compiles a function to C++ and loads it
    "pari",          // calls PARI by name, whose install() loads native code
    "pari_unlock",   // opens PARI's own file and system functions
    // Files read.
    "read",          // reads a file and evaluates it
    "read16",        // reads a file's bytes
    "read32",        // reads a file's bytes
    "read_nand",     // reads a file
    "readrgb",       // reads an image file
    "readwav",       // reads a sound file
    "csv2gen",       // reads a CSV file
    "import_graph",  // reads a graph file
    "tar",           // reads a tar file
    // Folders.
    "ls",            // lists a folder
    "pwd",           // shows the working folder
    "cd",            // changes the working folder
    "mkdir",         // makes a folder
    "rm",            // removes a file
    "cp",            // copies a file
    // Sessions.
    "sauve",         // saves variables to a file
    "archive",       // saves variables to a file
    "Archive",       // keeps variables in an archive file
    "unarchive",     // loads variables from a file
    "Unarchiv",      // takes variables out of the archive file
    "unarchive_ti",  // loads variables from a file
    "save_history",  // saves the session to a file
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c); }

std::optional<std::string_view> RefusedName(std::string_view name) {
  const auto found = std::find(kRefusedCommands.begin(), kRefusedCommands.end(), name);
  if (found == kRefusedCommands.end()) return std::nullopt;
  return *found;
}

// A run of letters, digits and "_" is one name when it starts with a letter.
// One that starts with a digit is a number, and giac may read the rest as a
// name after it ("2read" is 2*read), so every name it could end in counts.
std::optional<std::string_view> RefusedNameInWord(std::string_view word) {
  if (IsLetter(word.front())) return RefusedName(word);
  for (std::size_t start = 1; start < word.size(); ++start) {
    if (!IsLetter(word[start])) continue;
    if (const auto refused = RefusedName(word.substr(start))) return refused;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> FirstRefusedCommand(std::string_view giacText) {
  for (std::size_t pos = 0; pos < giacText.size();) {
    const char c = giacText[pos];
    if (c == '"') {
      for (++pos; pos < giacText.size() && giacText[pos] != '"'; ++pos) {
        if (giacText[pos] == '\\') ++pos;
      }
      ++pos;
    } else if (IsWordChar(c)) {
      const std::size_t start = pos;
      while (pos < giacText.size() && IsWordChar(giacText[pos])) ++pos;
      if (const auto refused = RefusedNameInWord(giacText.substr(start, pos - start))) return refused;
    } else {
      ++pos;
    }
  }
  return std::nullopt;
}

}  // namespace qm::cas
