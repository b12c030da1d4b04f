/*
 * Feeds ProjectRCVersion hand-built version blocks and then the block of the test program itself,
 * and compares what its getters deliver. Each case first installs its block with
 * SubstituteVersionBlockForTesting, and Read then queries it through a new reader. A null pointer
 * ends the substitution, so the last part sees the program's own strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/TModule.h"
#include "platform/system/Version.h"
#include "shell/ProjectRCVersion.h"
#include "tests/about/VersionBlockBuilder.h"

namespace {

using testblock::Block;
using testblock::Text;

struct Values {
  int found = 0;
  std::string name, version, copyright, company;
};

// Reads the four values with pointers that start on a sentinel, so that a
// getter that fails must leave its pointer there.
Values Read() {
  static const char kUntouched[] = "<untouched>";
  ProjectRCVersion reader(&GlobalModule());
  const char* name = kUntouched;
  const char* version = kUntouched;
  const char* copyright = kUntouched;
  const char* company = kUntouched;
  Values v;
  // The getters' results are added up, so found is the number of successes: 4 when each returns 1,
  // and 1 when a single key is present.
  v.found = reader.GetProductName(name) + reader.GetProductVersion(version) + reader.GetCopyright(copyright) +
            reader.GetCompanyName(company);
  v.name = name;
  v.version = version;
  v.copyright = copyright;
  v.company = company;
  return v;
}

TEST(ProjectRCVersion, ReadsTheStringBlockThatTheTranslationNames) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> block;
    int found;
    const char* name;
    const char* company;
  };
  const auto strings = std::vector{Text(u"ProductName", u"Mivra"), Text(u"ProductVersion", u"1.0"),
                                   Text(u"LegalCopyright", u"(C) us"), Text(u"CompanyName", u"Us")};
  // The four translation bytes read as a little-endian number give the key of the table: E4 04 09
  // 04 is 0x040904E4 and finds table 040904E4, while 09 04 E4 04 is 0x04E40409, for which there is
  // no table, so the getters fail.
  const Case cases[] = {
      {"code page first", Block(u"040904E4", strings, {0xE4, 0x04, 0x09, 0x04}), 4, "Mivra", "Us"},
      {"language first", Block(u"040904E4", strings, {0x09, 0x04, 0xE4, 0x04}), 0, "<untouched>", "<untouched>"},
      {"another language's block", Block(u"04070000", strings, {0x00, 0x00, 0x07, 0x04}), 4, "Mivra", "Us"},
      {"a translation of two bytes", Block(u"040904E4", strings, {0xE4, 0x04}), 0, "<untouched>", "<untouched>"},
      {"one key missing", Block(u"040904E4", {Text(u"ProductName", u"Mivra")}, {0xE4, 0x04, 0x09, 0x04}), 1,
       "Mivra", "<untouched>"},
      {"no block", {}, 0, "<untouched>", "<untouched>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SubstituteVersionBlockForTesting(&c.block);
    Values v = Read();
    EXPECT_EQ(c.found, v.found);
    EXPECT_EQ(c.name, v.name);
    EXPECT_EQ(c.company, v.company);
  }
  SubstituteVersionBlockForTesting(nullptr);
  Values program = Read();
  EXPECT_EQ(4, program.found);
  EXPECT_EQ("Mivra", program.name);
  EXPECT_EQ("1.0", program.version);
}

}  // namespace
