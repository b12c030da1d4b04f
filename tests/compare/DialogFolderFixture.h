// A scratch folder for the file dialog's tests, made the current folder for
// the length of a test (the dialog starts there): alpha.txt, README and
// sub/beta.c, each holding one line. The driver answers the dialogs.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <gtest/gtest.h>

#include "tests/qtmain/DialogDriver.h"

class DialogFolderFixture : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("mivra-dialog-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "sub");
    for (const char* name : {"alpha.txt", "README", "sub/beta.c"})
      std::ofstream(dir_ / name) << "x\n";
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_, old_;
  DialogDriver driver_;
};
