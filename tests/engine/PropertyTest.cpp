// Randomised checks on generated pairs: the line store reads records as the
// reference reader does, and replacing each block of file 1 by the matching
// block of file 2 gives file 2's records, up to blank records and case.
#include <gtest/gtest.h>

#include <random>

#include "engine/RecordTrace.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/PairGenerator.h"

namespace {

using namespace mivra_test;

std::string escaped(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

TEST(Property, BlockReplacementGivesFile2) {
  TempDir dir;
  std::mt19937 random(20261222);
  for (int round = 0; round < 400; ++round) {
    std::string two;
    const std::string one = generate_pair(random, two);
    RecordTrace trace1, trace2;
    RunOptions options;
    options.trace[0] = &trace1;
    options.trace[1] = &trace2;
    TDiff diff(dir.write("one", one).c_str(), dir.write("two", two).c_str(), options);
    ASSERT_TRUE(diff.Succeeded());
    ASSERT_EQ(check_block_replacement(one, two, diff), "")
        << "round " << round << "\nfile 1: " << escaped(one) << "\nfile 2: " << escaped(two);

    // The store's records, positions and blank tests are the reference's;
    // two files with the same bytes are not read at all.
    if (one == two) {
      EXPECT_TRUE(trace1.size() == 0 && trace2.size() == 0 && !trace1.data && !trace2.data);
      continue;
    }
    const std::string* bytes[2] = {&one, &two};
    const RecordTrace* traces[2] = {&trace1, &trace2};
    for (int f = 0; f < 2; ++f) {
      const auto reference = reference_records(*bytes[f]);
      ASSERT_EQ(traces[f]->size(), reference.size()) << "round " << round << " file " << f + 1;
      std::size_t offset = 0;  // where the next record's bytes start
      const std::string& raw = *bytes[f];
      for (std::size_t i = 0; i < reference.size(); ++i) {
        EXPECT_EQ(traces[f]->position(i), reference[i].position) << round << " " << i;
        EXPECT_EQ(traces[f]->skippable(i), reference[i].blank) << round << " " << i;
        // A record starts where the one before it ended: after a line feed
        // or after 254 characters, carriage returns not counted; the
        // carriage returns between records count towards the one before.
        EXPECT_EQ(traces[f]->offset(i), offset) << round << " " << i;
        for (std::size_t chars = 0; offset < raw.size() && chars < 254;) {
          const char c = raw[offset++];
          if (c == '\r') continue;
          ++chars;
          if (c == '\n') break;
        }
      }
      EXPECT_EQ(traces[f]->raw(), bytes[f]->substr(0, bytes[f]->find('\x1a')));
    }
  }
}

}  // namespace
