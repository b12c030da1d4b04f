// The source the resource compiler writes builds the very set its parser
// read: WriterCases.rc was compiled by mivra-rc into this test, and is parsed
// here again at run time.
#include "tools/rc/ResourceSourceWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/rc/ResourceScript.h"

const TResourceSet& WriterCasesResources();

namespace {

TEST(ResourceSourceWriter, CompiledTablesEqualTheParsedScript) {
  std::ifstream in(MIVRA_WRITER_CASES, std::ios::binary);
  ASSERT_TRUE(in) << MIVRA_WRITER_CASES;
  std::ostringstream text;
  text << in.rdbuf();
  TResourceSet parsed;
  std::string error;
  ASSERT_TRUE(ParseResourceScript(text.str(), parsed, error)) << error;

  const TResourceSet& compiled = WriterCasesResources();
  // The writer's text of each side shows where they part.
  EXPECT_TRUE(compiled == parsed) << "compiled:\n"
                                  << WriteResourceSource(compiled, "F", "compiled") << "parsed:\n"
                                  << WriteResourceSource(parsed, "F", "parsed");
  // The cases that a literal gets wrong most easily, spelt out.
  EXPECT_EQ(compiled.strings.at(8), "&Open\bCtrl+O\bF");
  EXPECT_EQ(compiled.strings.at(9), "\x07" "F\x1B" "7\tx\ny");
  EXPECT_EQ(compiled.strings.at(11), std::string("a\0b", 3));
  EXPECT_EQ(compiled.strings.at(65535), "?\?=trigraph?");
  EXPECT_FALSE(compiled.versionBlock.empty());
}

}  // namespace
