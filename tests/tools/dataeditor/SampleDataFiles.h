#pragma once
// A user's data-editor files as the editor writes them, for the host tests
// that start from them.

namespace qm::test {

// Set "data": a first list 1, 2, 3, 4 and two empty ones.
inline constexpr char kSampleTables[] =
    "1\n4\ndata\n0\n0\n100\n100\n3\n3\n"
    "0\n5\n1\n1\n1\n2\n1\n3\n1\n4\n0\n"
    "0\n1\n0\n"
    "0\n1\n0\n"
    "0\n0\n0\n0\n0\n3\n-1\n";
// Matrix "M", 2 x 3.
inline constexpr char kSampleMatrices[] =
    "1\n1\nM\n0\n0\n100\n100\n3\n3\n"
    "0\n2\n1\n1\n1\n4\n"
    "0\n2\n1\n2\n1\n5\n"
    "0\n2\n1\n3\n1\n6\n"
    "0\n0\n0\n0\n0\n3\n-1\n";

}  // namespace qm::test
