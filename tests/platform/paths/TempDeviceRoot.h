/*
 * Each test gets a directory made by mkdtemp and published in QUENMORAL_ROOT. Real, Put and Get
 * reach files by paths relative to it.
 */
#pragma once
// A fresh, empty device root for each test, removed afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempDeviceRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-root-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the string itself becomes the path; a null result
    // stops the test before root_ is set.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ::setenv("QUENMORAL_ROOT", root_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("QUENMORAL_ROOT");
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path Real(const std::string& relative) const { return root_ / relative; }

  void Put(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(Real(relative).parent_path());
    // Binary mode writes the bytes unchanged, so a "\r\n" in a test reaches the file as it is.
    std::ofstream(Real(relative), std::ios::binary) << bytes;
  }

  std::string Get(const std::string& relative) const {
    std::ifstream in(Real(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path root_;
};
