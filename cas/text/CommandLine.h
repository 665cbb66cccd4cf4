#pragma once
// The program's arguments: the data folder relative to the device root and
// the mode "2", the only mode there is. They come as two arguments, or as the
// handheld's one command line, the folder in double quotes followed by the
// mode ("\"My Documents\\Velmorant\"2", a space before the mode allowed),
// for a starter that passes that line whole.

#include <optional>
#include <string>
#include <vector>

namespace qm::cas {

// The data folder as given, or nothing when the arguments are not a request
// to answer Cas.txt.
std::optional<std::string> DataFolderArgument(const std::vector<std::string>& arguments);

}  // namespace qm::cas
