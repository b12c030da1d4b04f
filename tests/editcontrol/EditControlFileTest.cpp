/*
 * Exercises ReadFileIntoBuffer against real files: which sizes load, whether bytes arrive
 * unchanged, and which kinds of path are turned down. The fixture gives each test its own
 * temporary directory and a buffer of kBlock bytes. Tests create their inputs there, call the
 * reader with the path and that buffer, then compare the returned count and the buffer's contents.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "platform/widgets/EditControlFile.h"

namespace {

namespace fs = std::filesystem;

// The pane's text block: 65,535 bytes, so files of up to 65,534 bytes fit.
constexpr std::size_t kBlock = 65535;

class ReadFileIntoBufferTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mivra-editfile-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test reads it.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  fs::path dir_;
  // Filled with 'x', so a zero found after the text must have been written by the reader.
  std::vector<char> buffer_ = std::vector<char>(kBlock, 'x');
};

TEST_F(ReadFileIntoBufferTest, ReadsSizesUpToOneBelowTheBuffer) {
  const struct {
    // One byte is reserved for the terminator: 65,534 bytes put it at index 65,534, the last,
    // while 65,535 leave no room. Sizes ascend because the buffer is shared, so each terminator
    // lands beyond the previous one.
    std::size_t size;
    bool loads;
  } cases[] = {{0, true}, {1, true}, {kBlock - 1, true}, {kBlock, false}, {kBlock + 10, false}};
  for (const auto& c : cases) {
    const std::string path = Write("f" + std::to_string(c.size), std::string(c.size, 'a'));
    const auto got = ReadFileIntoBuffer(path.c_str(), buffer_.data(), buffer_.size());
    EXPECT_EQ(got.has_value(), c.loads) << c.size;
    if (got) {
      EXPECT_EQ(*got, c.size);
      EXPECT_EQ(buffer_[c.size], '\0') << c.size;
    }
  }
}

TEST_F(ReadFileIntoBufferTest, KeepsEveryByte) {
  // The explicit length keeps the bytes after the embedded NUL; without it the string would stop
  // at 6 bytes.
  const std::string bytes("a\r\nb\rc\0d\x1A\xFF\n", 11);
  const std::string path = Write("raw", bytes);
  const auto got = ReadFileIntoBuffer(path.c_str(), buffer_.data(), buffer_.size());
  ASSERT_TRUE(got);
  EXPECT_EQ(std::string(buffer_.data(), *got), bytes);
}

TEST_F(ReadFileIntoBufferTest, RefusesWhatIsNotARegularFile) {
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = (dir_ / "link").string();
  fs::create_symlink(Write("target", "hello"), link);

  // Opening the FIFO for reading would block with no writer; the reader must
  // come back at once.
  const struct {
    const char* what;
    std::string name;
    bool loads;
  } cases[] = {{"FIFO", fifo, false},
               {"directory", dir_.string(), false},
               {"device", "/dev/null", false},
               {"missing", (dir_ / "missing").string(), false},
               {"link to a file", link, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReadFileIntoBuffer(c.name.c_str(), buffer_.data(), buffer_.size()).has_value(),
              c.loads)
        << c.what;
  }
  EXPECT_FALSE(ReadFileIntoBuffer(nullptr, buffer_.data(), buffer_.size()));
}

}  // namespace
