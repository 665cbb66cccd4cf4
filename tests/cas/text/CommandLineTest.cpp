/*
 * Tests DataFolderArgument, which accepts a data folder followed by mode 2. It takes either two
 * arguments or one line with the folder in quotes and 2 after it, with or without a space. It
 * returns nothing for any other mode, argument count, unclosed quote or empty folder.
 */
#include "cas/text/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;
using qm::cas::DataFolderArgument;

TEST(CommandLineTest, TakesTheFolderAndModeTwoAsArgumentsOrAsTheHandheldsLine) {
  EXPECT_EQ(DataFolderArgument({"My Documents\\Velmorant", "2"}), "My Documents\\Velmorant");
  EXPECT_EQ(DataFolderArgument({"\"My Documents\\Velmorant\"2"}), "My Documents\\Velmorant");
  EXPECT_EQ(DataFolderArgument({"\"My Documents\\Velmorant\" 2"}), "My Documents\\Velmorant");
}

TEST(CommandLineTest, RefusesOtherModesAndShapes) {
  for (const Arguments& arguments : {Arguments{}, Arguments{"My Documents\\Velmorant", "1"}, Arguments{"", "2"},
                                     Arguments{"My Documents\\Velmorant"}, Arguments{"\"My Documents\\Velmorant\"3"},
                                     Arguments{"\"My Documents\\Velmorant2"}, Arguments{"\"\"2"},
                                     Arguments{"a", "2", "b"}}) {
    // The cases carry no labels, so the argument count identifies a failure.
    EXPECT_FALSE(DataFolderArgument(arguments).has_value()) << arguments.size();
  }
}

}  // namespace
