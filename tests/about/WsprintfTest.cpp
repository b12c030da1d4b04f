/*
 * Compares the texts and returned lengths of wsprintf and wsprintfn with exact expectations,
 * including texts too long for their buffer. Given an array, wsprintf takes the limit from the
 * array's size, while wsprintfn is told it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/types/WinTypes.h"
#include "platform/system/wsprintf.h"

namespace {

TEST(Wsprintf, FormatsTheWindowSystemConversions) {
  struct Case {
    const char* format;
    DWORD number;
    const char* expected;
  };
  // DWORD(-42) wraps to 4294967254, and %d reads it back as -42. The sign counts toward the width,
  // so %05d gives -0042. An unknown conversion such as %q is copied as it stands.
  const Case cases[] = {
      {"%08lx", 0x040904E4u, "040904e4"},
      {"%08lX", 0x040904E4u, "040904E4"},
      {"%lx", 0u, "0"},
      {"%u", 4294967295u, "4294967295"},
      {"%d", DWORD(-42), "-42"},
      {"%5d", 42u, "   42"},
      {"%-5d|", 42u, "42   |"},
      {"%05d", DWORD(-42), "-0042"},
      {"%i%%", 7u, "7%"},
      {"%c", 'Q', "Q"},
      {"[%q]", 1u, "[%q]"},
  };
  for (const auto& c : cases) {
    char buf[64];
    int n = wsprintf(buf, c.format, c.number);
    EXPECT_STREQ(c.expected, buf) << c.format;
    EXPECT_EQ(int(std::strlen(c.expected)), n) << c.format;
  }
}

TEST(Wsprintf, FormatsStrings) {
  char buf[64];
  wsprintf(buf, "%s %s %s", "Mivra", "Version ", "1.0");
  EXPECT_STREQ("Mivra Version  1.0", buf);
  wsprintf(buf, "\\StringFileInfo\\%08lx\\%s", DWORD(0x040904E4), "ProductName");
  EXPECT_STREQ("\\StringFileInfo\\040904e4\\ProductName", buf);
  wsprintf(buf, "[%6s|%-6s|%.2s]", "ab", "cd", "efgh");
  EXPECT_STREQ("[    ab|cd    |ef]", buf);
  wsprintf(buf, "%s", static_cast<const char*>(nullptr));
  EXPECT_STREQ("(null)", buf);
  wsprintf(buf, "%s %s", "", "");
  EXPECT_STREQ(" ", buf);
}

// A text longer than its buffer is cut at the buffer's end, NUL-terminated,
// and not one byte is written beyond it.
TEST(Wsprintf, CutsToFitAndNeverOverflows) {
  const std::string longName(300, 'n');
  for (std::size_t size : {1u, 2u, 8u, 19u, 20u, 256u}) {
    char area[300 + 16];
    std::memset(area, '#', sizeof area);
    int n = wsprintfn(area, size, "%s %s %08lx", "Distributed by", longName.c_str(),
                      DWORD(0xABCDEF12));
    std::string full = "Distributed by " + longName + " abcdef12";
    // One byte is kept for the NUL: size 1 gives an empty text and the result 0, and size 19 gives
    // 18 characters, the 15 of "Distributed by " and three n's.
    std::string expected = full.substr(0, size - 1);
    EXPECT_EQ(expected, std::string(area)) << size;
    EXPECT_EQ(int(expected.size()), n) << size;
    for (std::size_t i = size; i < sizeof area; ++i) ASSERT_EQ('#', area[i]) << size << " at " << i;
  }
}

TEST(Wsprintf, ArrayFormTakesTheArraySize) {
  char small[10];
  int n = wsprintf(small, "%s %s %s", "Mivra", "Version ", "1.0");
  // The full text has 18 characters; the result is the 9 that were written, not the length it
  // would have had.
  EXPECT_EQ(9, n);
  EXPECT_STREQ("Mivra Ver", small);
}

}  // namespace
