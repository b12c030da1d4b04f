// The records the engine finds, as the finder's rules define them, for the
// cases whose results matter.
#include <gtest/gtest.h>

#include <string>

#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"

using mivra_test::lines;
using mivra_test::records_string;
using mivra_test::TempDir;

namespace {

struct RecordCase {
  const char* name;
  std::string file1;
  std::string file2;
  const char* records;
};

std::string numbered(const char* prefix, int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) out += prefix + std::to_string(i) + "\n";
  return out;
}

// Files that differ for `distance` comparable lines after a common first
// line and then line up again for five lines.
RecordCase resync_after(const char* name, int distance, const char* records) {
  return {name, "A\n" + numbered("X", 1, distance) + numbered("L", 1, 5),
          "A\n" + numbered("Y", 1, distance) + numbered("L", 1, 5), records};
}

// count distinct lines, each the letter first and then letters from a
// fixed pseudo-random sequence, so that their 8-bit hashes spread evenly.
std::string scrambled(char first, int count) {
  std::string out;
  unsigned state = static_cast<unsigned char>(first);
  for (int i = 0; i < count; ++i) {
    out += first;
    for (int k = 0; k < 10; ++k) {
      state = state * 1103515245u + 12345u;
      out += static_cast<char>('a' + (state >> 16) % 26);
    }
    out += std::to_string(i) + "\n";
  }
  return out;
}

std::string long_line(char c, int n) { return std::string(n, c); }

const RecordCase kCases[] = {
    {"identical", lines({"A", "B", "C"}), lines({"A", "B", "C"}), ""},
    {"only_blank_lines_differ", lines({"A", "", "B", "  \t"}), lines({"A", "B", "", ""}), ""},
    {"only_case_differs", lines({"Hello", "world"}), lines({"HELLO", "World"}), ""},
    {"both_empty", "", "", ""},
    {"both_only_blank", lines({"", " "}), lines({"\t", "", ""}), ""},
    {"file1_empty", "", lines({"A", "B"}), "(0,1,0,3)"},
    {"file2_empty", lines({"A", "B"}), "", "(0,3,0,1)"},
    {"insertion", lines({"A", "B", "C", "D"}), lines({"A", "X", "B", "C", "D"}), "(1,2,1,3)"},
    {"deletion", lines({"A", "X", "B", "C", "D"}), lines({"A", "B", "C", "D"}), "(1,3,1,2)"},
    {"change", lines({"A", "X", "C", "D", "E"}), lines({"A", "Y", "C", "D", "E"}), "(1,3,1,3)"},
    {"change_of_last_line", lines({"A", "B", "X"}), lines({"A", "B", "Y"}), "(2,4,2,4)"},
    {"two_equal_lines_are_not_a_run", lines({"A", "X", "B", "C"}), lines({"A", "Y", "B", "C"}),
     "(1,5,1,5)"},
    {"three_equal_lines_are_a_run", lines({"A", "X", "B", "C", "D"}), lines({"A", "Y", "B", "C", "D"}),
     "(1,3,1,3)"},
    {"third_line_of_run_need_not_match", lines({"A", "X", "B", "C", "P"}),
     lines({"A", "Y", "B", "C", "Q"}), "(1,3,1,3) (4,6,4,6)"},
    {"file2_extra_after_blank", lines({"A"}), lines({"A", "", "B"}), "(1,2,1,4)"},
    {"file1_extra_after_blank", lines({"A", "", "B"}), lines({"A"}), "(2,4,1,2)"},
    {"tie_break_nearest_line_of_file1", lines({"X", "A", "B", "C"}),
     lines({"A", "B", "C", "X", "A", "B", "C"}), "(0,1,0,4)"},
    resync_after("resync_within_first_search", 9, "(1,11,1,11)"),
    resync_after("resync_in_second_search", 10, "(1,12,1,12)"),
    resync_after("resync_15_lines_on", 15, "(1,17,1,17)"),
    resync_after("resync_in_fourth_search", 50, "(1,52,1,52)"),
    {"missing_final_line_feed", "A\nB", lines({"A", "B"}), "(1,3,1,3)"},
    {"change_at_form_feed_line", lines({"A", "\fB", "C", "D", "E"}), lines({"A", "\fX", "C", "D", "E"}),
     "(66,68,66,68)"},
    {"deletion_after_form_feed_line", lines({"A", "\fB", "X", "C", "D", "E"}),
     lines({"A", "\fB", "C", "D", "E"}), "(67,69,67,68)"},
    // A line of 254 characters becomes two records, the second only its line
    // feed, which is blank: so it matches the same 254 characters with no
    // line feed at all.
    {"split_at_254_matches_unterminated", lines({"A", long_line('x', 254), "B"}),
     "A\n" + long_line('x', 254) + "B\n", ""},
    {"no_split_at_253", lines({"A", long_line('x', 253), "B", "C", "D"}),
     lines({"A", long_line('x', 253) + "y", "B", "C", "D"}), "(1,3,1,4)"},
    {"second_piece_of_long_line_differs", lines({"A", long_line('x', 254) + "P", "B", "C", "D"}),
     lines({"A", long_line('x', 254) + "Q", "B", "C", "D"}), "(2,4,2,4)"},
    {"crlf_matches_lf", "A\r\nB\r\n\r\nC\r\n", lines({"A", "B", "", "C"}), ""},
    {"lone_cr_is_dropped", "A\rB\nC\n", lines({"AB", "C"}), ""},
    {"ctrl_z_ends_data", "A\nB\n\x1a" "C\nD\n", lines({"A", "B"}), ""},
    {"ctrl_z_mid_line", "A\nB\x1a\n", "A\nB", ""},
    {"nul_ends_text", std::string("A\nB\0junk\nC\n", 11), std::string("A\nB\0other\nC\n", 12), ""},
    {"nul_hides_line_feed", std::string("A\nB\0\n", 5), lines({"A", "B"}), "(1,3,1,3)"},
    {"nul_line_is_blank", std::string("A\n\0x\nB\n", 7), lines({"A", "B"}), ""},
    {"case_folds_only_a_to_z", lines({"A", "\xe4", "B", "C", "D"}), lines({"A", "\xc4", "B", "C", "D"}),
     "(1,3,1,3)"},
    {"form_feed_alone_is_not_blank", lines({"A", "B"}), lines({"A", "\f", "B"}), "(1,3,66,69)"},
};

class FinderRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(FinderRecords, GiveTheRecords) {
  const RecordCase& c = GetParam();
  TempDir dir;
  TDiff diff(dir.write("one", c.file1).c_str(), dir.write("two", c.file2).c_str());
  EXPECT_TRUE(diff.Succeeded());
  EXPECT_EQ(records_string(diff), c.records);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinderRecords, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each record's positions, swapped, must come out when the files are swapped.
TEST(FinderRecords, SymmetricForSimpleEdits) {
  TempDir dir;
  const std::string a = lines({"A", "B", "C", "D", "E", "F", "G", "H"});
  const std::string b = lines({"A", "Q", "B", "C", "E", "F", "G", "H"});
  TDiff forward(dir.write("a", a).c_str(), dir.write("b", b).c_str());
  TDiff backward(dir.write("b2", b).c_str(), dir.write("a2", a).c_str());
  EXPECT_EQ(records_string(forward), "(1,2,1,3) (3,5,4,5)");
  EXPECT_EQ(records_string(backward), "(1,3,1,2) (4,5,3,5)");
}

// 40,000 lines: positions pass 32,767 without wrapping.
TEST(FinderRecords, PositionsBeyondSixteenBits) {
  TempDir dir;
  std::string one = numbered("line ", 1, 40000);
  std::string two = one;
  const std::string target = "line 39000\n";
  two.replace(two.find(target), target.size(), "changed\n");
  TDiff diff(dir.write("one", one).c_str(), dir.write("two", two).c_str());
  EXPECT_EQ(records_string(diff), "(38999,39001,38999,39001)");
}

// A resync point 30,000 lines after the mismatch needs a look-ahead past
// 25,600: the limit keeps growing instead of wrapping, and the files are
// found in step again.
TEST(FinderRecords, LookAheadGrowsPast25600) {
  TempDir dir;
  const std::string tail = numbered("common ", 1, 5);
  TDiff diff(dir.write("one", scrambled('x', 30000) + tail).c_str(),
             dir.write("two", scrambled('y', 30000) + tail).c_str());
  EXPECT_EQ(records_string(diff), "(0,30001,0,30001)");
}

}  // namespace
