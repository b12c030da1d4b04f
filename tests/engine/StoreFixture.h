// Opens two files straight into the line store, as a comparison run does,
// so that tests can drive the store's and the finder's operations by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/CompareSettings.h"
#include "engine/LineStore.h"
#include "tests/engine/EngineTestSupport.h"

class StoreFixture : public ::testing::Test {
 protected:
  void load(const std::string& bytes1, const std::string& bytes2 = "") {
    for (int f = 1; f <= 2; ++f) {
      line_store.line_count[f] = 1;
      line_store.page_count[f] = 1;
    }
    ASSERT_TRUE(line_store.stream[1].open(dir.write("one", bytes1).c_str(), TDiff::OpenMode::RegularFilesOnly));
    ASSERT_TRUE(line_store.stream[2].open(dir.write("two", bytes2).c_str(), TDiff::OpenMode::RegularFilesOnly));
    setup_line_store();
  }

  void TearDown() override {
    release_all_lines();
    for (int f = 1; f <= 2; ++f) line_store.stream[f].close();
    compare_settings = CompareSettings();
  }

  // Takes next_line until it returns a comparable record or null.
  static LineRec* next_comparable(int f) {
    LineRec* rec;
    do rec = next_line(f);
    while (is_skippable(rec));
    return rec;
  }

  mivra_test::TempDir dir;
};
