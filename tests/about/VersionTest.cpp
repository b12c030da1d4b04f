/*
 * Tests the version queries and GetModuleFileName against blocks with known contents, blocks cut
 * short or damaged, and the block built into the test program. The calls build on one another: the
 * size query tells how large a buffer to allocate, the copy fills it, and VerQueryValue then
 * returns pointers into it. The fixture therefore keeps the buffer as a member, which must stay
 * unchanged while such a pointer is in use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/system/Version.h"
#include "tests/about/VersionBlockBuilder.h"

namespace {

using testblock::Block;
using testblock::Text;

// Two little-endian words, 0x04E4 and then 0x0409; read as one 32-bit number they give 0x040904E4,
// the key of the string table in the sample blocks.
const std::vector<std::uint8_t> kCodePageFirst = {0xE4, 0x04, 0x09, 0x04};

std::vector<testblock::VersionNode> SampleStrings() {
  return {Text(u"CompanyName", u"The Mivra project"), Text(u"ProductName", u"Mivra"),
          Text(u"ProductVersion", u"1.0"), Text(u"LegalCopyright", u"\u00A9 2026 Mivra")};
}

std::string ProgramName() {
  char name[4096];
  GetModuleFileName(nullptr, name, sizeof name);
  return name;
}

// Substitutes a block for one test and reads it back the way the About box
// does: size, copy, queries.
class VersionBlock : public ::testing::Test {
 protected:
  // A refused copy fails the test but doesn't stop it, since a fatal assertion leaves just the
  // function it stands in.
  void Use(const std::vector<std::uint8_t>& block) {
    SubstituteVersionBlockForTesting(&block);
    // Starts at a value other than zero, so that the check below proves the size query writes 0 to
    // it.
    DWORD handle = 99;
    DWORD size = GetFileVersionInfoSize(ProgramName().c_str(), &handle);
    EXPECT_EQ(0u, handle);
    buffer_.assign(size, 0xCC);
    if (size > 0) {
      ASSERT_TRUE(GetFileVersionInfo(ProgramName().c_str(), handle, size, buffer_.data()));
    }
  }
  // Ends the substitution even after a failed assertion; otherwise a block could carry over into
  // the test that reads the program's own.
  void TearDown() override { SubstituteVersionBlockForTesting(nullptr); }

  // The text at path, or "<none>" when the query fails.
  std::string Query(const char* path) {
    const char* sentinel = "<none>";
    void* value = const_cast<char*>(sentinel);
    UINT length = 12345;
    // The sentinel is compared by address and the length with an unlikely number, so a failed
    // query has to leave both outputs alone.
    if (!VerQueryValue(buffer_.data(), path, &value, &length)) {
      EXPECT_EQ(sentinel, value) << "a failed query moved the pointer: " << path;
      EXPECT_EQ(12345u, length) << path;
      return sentinel;
    }
    const char* text = static_cast<const char*>(value);
    // The length of a text counts its NUL: 6 for "Mivra".
    EXPECT_EQ(std::strlen(text) + 1, length) << path;
    return text;
  }

  std::vector<std::uint8_t> buffer_;
};

TEST_F(VersionBlock, FindsTextValuesWithoutRegardToCase) {
  Use(Block(u"040904E4", SampleStrings(), kCodePageFirst));
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"\\StringFileInfo\\040904e4\\ProductName", "Mivra"},
      {"\\StringFileInfo\\040904E4\\ProductName", "Mivra"},
      {"\\stringfileinfo\\040904e4\\PRODUCTVERSION", "1.0"},
      {"\\StringFileInfo\\040904e4\\CompanyName", "The Mivra project"},
      {"\\StringFileInfo\\040904e4\\LegalCopyright", "\xC2\xA9 2026 Mivra"},
      {"StringFileInfo\\040904e4\\ProductName", "Mivra"},
      {"\\StringFileInfo\\040904e4\\Product", "<none>"},
      {"\\StringFileInfo\\040904e4\\ProductNames", "<none>"},
      {"\\StringFileInfo\\040904e4\\LegalTrademarks", "<none>"},
      {"\\StringFileInfo\\04090000\\ProductName", "<none>"},
      {"\\StringFileInfo\\ProductName", "<none>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, Query(c.path)) << c.path;
}

TEST_F(VersionBlock, GivesBinaryValuesAsStored) {
  Use(Block(u"040904E4", SampleStrings(), kCodePageFirst));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValue(buffer_.data(), "\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(4u, length);
  EXPECT_EQ(0, std::memcmp(value, kCodePageFirst.data(), 4));
  ASSERT_TRUE(VerQueryValue(buffer_.data(), "\\", &value, &length));
  ASSERT_EQ(52u, length);
  const auto* fixed = static_cast<const std::uint8_t*>(value);
  EXPECT_EQ(0xBD, fixed[0]);
  EXPECT_EQ(0xFE, fixed[3]);
}

TEST_F(VersionBlock, AnotherFileOrNoBlockHasNoVersionInformation) {
  std::vector<std::uint8_t> block = Block(u"040904E4", SampleStrings(), kCodePageFirst);
  SubstituteVersionBlockForTesting(&block);
  DWORD handle = 0;
  // The reported size exceeds the block's own, so a buffer must be allocated from the answer and
  // not from the block's length.
  EXPECT_GT(GetFileVersionInfoSize(ProgramName().c_str(), &handle), block.size());
  EXPECT_EQ(0u, GetFileVersionInfoSize("/bin/sh", &handle));
  EXPECT_EQ(0u, GetFileVersionInfoSize("/no/such/file", &handle));
  EXPECT_EQ(0u, GetFileVersionInfoSize("", &handle));
  std::vector<std::uint8_t> buffer(4096);
  EXPECT_FALSE(GetFileVersionInfo("/bin/sh", 0, DWORD(buffer.size()), buffer.data()));

  DWORD size = GetFileVersionInfoSize(ProgramName().c_str(), &handle);
  EXPECT_FALSE(GetFileVersionInfo(ProgramName().c_str(), 0, size - 1, buffer.data()));

  // An empty block stands for a program without version information, unlike a null pointer, which
  // brings the program's own block back.
  const std::vector<std::uint8_t> none;
  SubstituteVersionBlockForTesting(&none);
  EXPECT_EQ(0u, GetFileVersionInfoSize(ProgramName().c_str(), &handle));
  EXPECT_FALSE(GetFileVersionInfo(ProgramName().c_str(), 0, DWORD(buffer.size()), buffer.data()));
}

TEST_F(VersionBlock, BlockCutShortIsRefused) {
  std::vector<std::uint8_t> block = Block(u"040904E4", SampleStrings(), kCodePageFirst);
  block.resize(block.size() - 1);  // the root's length now overruns the data
  SubstituteVersionBlockForTesting(&block);
  EXPECT_EQ(0u, GetFileVersionInfoSize(ProgramName().c_str(), nullptr));
}

// Damaged blocks (random bytes overwritten, lengths and types included):
// every query either fails or returns a value that lies wholly inside the
// buffer.
TEST_F(VersionBlock, DamagedBlocksNeverLeadOutsideTheBuffer) {
  const std::vector<std::uint8_t> good = Block(u"040904E4", SampleStrings(), kCodePageFirst);
  const char* paths[] = {"\\", "\\VarFileInfo\\Translation",
                         "\\StringFileInfo\\040904e4\\ProductName",
                         "\\StringFileInfo\\040904e4\\LegalCopyright",
                         "\\StringFileInfo\\040904e4\\CompanyName"};
  // The fixed seed makes a failing round repeat with the same damage, since the standard fixes the
  // sequence of mt19937.
  std::mt19937 random(20261222);
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::uint8_t> block = good;
    int damage = 1 + int(random() % 4);
    for (int i = 0; i < damage; ++i) block[random() % block.size()] = std::uint8_t(random());
    Use(block);
    // A size of 0 means the block was refused as a whole, which is a valid outcome here.
    if (buffer_.empty()) continue;
    const std::uint8_t* begin = buffer_.data();
    const std::uint8_t* end = begin + buffer_.size();
    for (const char* path : paths) {
      void* value = nullptr;
      UINT length = 0;
      if (!VerQueryValue(buffer_.data(), path, &value, &length)) continue;
      const auto* v = static_cast<const std::uint8_t*>(value);
      ASSERT_TRUE(v >= begin && v + length <= end) << "round " << round << " " << path;
    }
  }
}

// The block compiled into the program, read as the About box reads it.
TEST_F(VersionBlock, TheProgramsOwnBlockNamesItsStringsByItsTranslation) {
  // Fills the buffer without Use, which would put a substitute in place of the program's block.
  DWORD size = GetFileVersionInfoSize(ProgramName().c_str(), nullptr);
  ASSERT_GT(size, 0u);
  buffer_.assign(size, 0);
  ASSERT_TRUE(GetFileVersionInfo(ProgramName().c_str(), 0, size, buffer_.data()));
  void* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValue(buffer_.data(), "\\VarFileInfo\\Translation", &translation, &length));
  ASSERT_EQ(4u, length);
  EXPECT_EQ(0, std::memcmp(translation, kCodePageFirst.data(), 4)) << "code page first";
  EXPECT_EQ("Mivra", Query("\\StringFileInfo\\040904e4\\ProductName"));
  EXPECT_EQ("1.0", Query("\\StringFileInfo\\040904e4\\ProductVersion"));
  EXPECT_NE("<none>", Query("\\StringFileInfo\\040904e4\\CompanyName"));
  EXPECT_NE("<none>", Query("\\StringFileInfo\\040904e4\\LegalCopyright"));
}

TEST(ModuleFileName, NamesTheProgramAndCutsToFit) {
  std::string full = ProgramName();
  ASSERT_FALSE(full.empty());
  EXPECT_EQ('/', full[0]);
  EXPECT_NE(std::string::npos, full.find("about_tests"));
  char small[6];
  std::memset(small, '#', sizeof small);
  // Six bytes hold five characters and the NUL, and the result counts the characters alone. The
  // filler keeps a missing NUL from being hidden by a zero already there.
  EXPECT_EQ(5u, GetModuleFileName(nullptr, small, 6));
  EXPECT_EQ(full.substr(0, 5), std::string(small));
}

}  // namespace
