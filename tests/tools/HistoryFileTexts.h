#pragma once
// The calculator's history as a host run leaves it in "calculator.dat":
// the texts of its rows, read from either layout.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/frame/ProcessSupport.h"

namespace qm::test {

inline std::filesystem::path HistoryFile(const AppRun& run) {
  return run.dir / "root" / "My Documents" / "Velmorant" / "calculator.dat";
}

// Standard: the mode, the count, then each text (its length, its
// characters) with its colour. RPN: the count and the texts alone.
inline std::vector<std::string> HistoryTexts(const std::string& bytes, bool standard = true) {
  std::istringstream in(bytes);
  std::string line;
  std::vector<std::string> texts;
  if (standard) std::getline(in, line);  // mode
  if (!std::getline(in, line)) return texts;
  const int rows = std::stoi(line);
  for (int i = 0; i < rows && std::getline(in, line); ++i) {
    std::string text;
    if (std::stoi(line) > 0) std::getline(in, text);
    texts.push_back(text);
    if (standard) std::getline(in, line);  // colour
  }
  return texts;
}

}  // namespace qm::test
