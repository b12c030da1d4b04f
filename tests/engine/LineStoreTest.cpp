// The line store's reading rules and operations, driven directly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DiffFinder.h"
#include "engine/TDiff.h"
#include "tests/engine/StoreFixture.h"

namespace {

using mivra_test::lines;

std::string text_of(const LineRec* rec) { return std::string(rec->text, rec->length); }

std::string block(const char* prefix, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += prefix + std::to_string(i) + "\n";
  return out;
}

// "line/page:text" per record, text escaped, " *" after a skippable one.
std::string dump_file1() {
  std::string out;
  while (LineRec* rec = next_line(1)) {
    if (!out.empty()) out += ' ';
    out += std::to_string(record_line(rec)) + "/" + std::to_string(record_page(rec)) + ":";
    for (const char* p = rec->text; p < rec->text + rec->length; ++p) {
      if (*p == '\n') out += "\\n";
      else if (*p == '\f') out += "\\f";
      else if (*p == '\t') out += "\\t";
      else out += *p;
    }
    if (is_skippable(rec)) out += '*';
  }
  return out;
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::string records;
};

const ReadCase kReadCases[] = {
    {"empty", "", ""},
    {"lines_and_unterminated_last", "A\nB", "1/1:A\\n 2/1:B"},
    {"crlf_dropped_blank_stays_blank", "A\r\n\r\n B\r\n", "1/1:A\\n 2/1:\\n* 3/1: B\\n"},
    {"lone_cr_dropped", "A\rB\r", "1/1:AB"},
    {"ctrl_z_ends_file", "A\nB\x1a" "C\nD\n", "1/1:A\\n 2/1:B"},
    {"ctrl_z_first", "\x1a" "A\n", ""},
    {"spaces_and_tabs_are_blank", " \t\n\t", "1/1: \\t\\n* 2/1:\\t*"},
    {"form_feed_starts_page", "A\n\fB\nC\n", "1/1:A\\n 1/2:\\fB\\n 2/2:C\\n"},
    {"form_feed_on_first_line", "\fA\n", "1/2:\\fA\\n"},
    {"form_feed_alone_not_blank", "\f\n", "1/2:\\f\\n"},
    {"vertical_tab_not_blank", "\v\n", "1/1:\v\\n"},
    {"nul_cuts_text_and_makes_blank", std::string("\0A\nB\0C\n", 7), "1/1:* 2/1:B"},
    {"254_characters_split", std::string(254, 'x') + "\n", "1/1:" + std::string(254, 'x') + " 2/1:\\n*"},
    {"253_characters_whole", std::string(253, 'x') + "\n", "1/1:" + std::string(253, 'x') + "\\n"},
    {"cr_not_counted_in_254", std::string(253, 'x') + "\r\n", "1/1:" + std::string(253, 'x') + "\\n"},
    // Blank tests past the first word of a line.
    {"long_blank_line", std::string(17, ' ') + "\t \n", "1/1:" + std::string(17, ' ') + "\\t \\n*"},
    {"indent_then_text", std::string(9, ' ') + "x\n" + std::string(8, ' ') + "\ty\n",
     "1/1:" + std::string(9, ' ') + "x\\n 2/1:" + std::string(8, ' ') + "\\ty\\n"},
    {"blank_to_the_end", "A\n" + std::string(12, ' '), "1/1:A\\n 2/1:" + std::string(12, ' ') + "*"},
    {"nul_after_indent", std::string("          \0x\n", 13), "1/1:          *"},
    // A carriage return or NUL far on leaves the lines before it alone.
    {"cr_after_long_lines", std::string(40, 'a') + "\n" + std::string(20, 'b') + "\nC\rD\n",
     "1/1:" + std::string(40, 'a') + "\\n 2/1:" + std::string(20, 'b') + "\\n 3/1:CD\\n"},
    {"nul_after_long_lines", std::string(40, 'a') + "\n" + std::string("E\0F\nG\n", 6),
     "1/1:" + std::string(40, 'a') + "\\n 2/1:E 3/1:G\\n"},
    {"long_line_in_three", std::string(600, 'y') + "\n",
     "1/1:" + std::string(254, 'y') + " 2/1:" + std::string(254, 'y') + " 3/1:" + std::string(92, 'y') + "\\n"},
};

class Reading : public StoreFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, MakesTheRecords) {
  load(GetParam().bytes);
  EXPECT_EQ(dump_file1(), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reading, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Store = StoreFixture;

TEST_F(Store, Line67IsLine1OfPage2) {
  std::string text;
  for (int i = 1; i <= 67; ++i) text += "L" + std::to_string(i) + "\n";
  load(text);
  LineRec* rec = nullptr;
  for (int i = 0; i < 67; ++i) rec = next_line(1);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(record_line(rec), 1);
  EXPECT_EQ(record_page(rec), 2);
  EXPECT_EQ(line_position(rec), 67);
  EXPECT_EQ(line_position(previous_record(1, rec)), 66);
  EXPECT_EQ(line_position(nullptr), 0);
}

TEST_F(Store, EndOfFileReturnsNullAgainAndKeepsTheChain) {
  load(lines({"A", "B"}));
  LineRec* a = next_line(1);
  LineRec* b = next_line(1);
  EXPECT_EQ(next_line(1), nullptr);
  EXPECT_EQ(next_line(1), nullptr);
  EXPECT_EQ(line_store.cursor[1], b);
  EXPECT_EQ(line_store.records[1].first(), a);
  EXPECT_EQ(line_store.records[1].following(a), b);
  EXPECT_EQ(line_store.records[1].following(b), nullptr);
  EXPECT_EQ(previous_record(1, b), a);
  EXPECT_EQ(previous_record(1, a), nullptr);

  EXPECT_EQ(next_line(2), nullptr);  // empty file: the cursor stays on the head
  EXPECT_EQ(next_line(2), nullptr);
  EXPECT_EQ(line_store.cursor[2], nullptr);
}

// Records are stored in blocks of some tens of thousands: walking across
// their borders, both ways, and setting the cursor back to a block's first
// record must work as within a block.
TEST_F(Store, RecordsAcrossStorageBlocks) {
  constexpr int kLines = 100000;
  std::string text;
  for (int i = 1; i <= kLines; ++i) text += "L" + std::to_string(i) + "\n";
  load(text);
  std::vector<LineRec*> all;
  while (LineRec* rec = next_line(1)) all.push_back(rec);
  ASSERT_EQ(all.size(), std::size_t(kLines));
  const RecordStore& records = line_store.records[1];
  for (int i = 0; i < kLines; ++i) {
    ASSERT_EQ(line_position(all[i]), i + 1) << i;
    ASSERT_EQ(RecordStore::index_of(all[i]), std::size_t(i)) << i;
    ASSERT_EQ(records.at(i), all[i]) << i;
    ASSERT_EQ(previous_record(1, all[i]), i ? all[i - 1] : nullptr) << i;
    ASSERT_EQ(records.following(all[i]), i + 1 < kLines ? all[i + 1] : nullptr) << i;
  }
  // Back to a block's first record, and on across the border.
  int borders = 0;
  for (int i = 1; i < kLines; ++i) {
    if (all[i] == all[i - 1] + 1) continue;
    ++borders;
    reposition(1, all[i]);
    EXPECT_EQ(next_line(1), all[i]) << i;
    reposition(1, all[i - 1]);
    EXPECT_EQ(next_line(1), all[i - 1]) << i;
    EXPECT_EQ(next_line(1), all[i]) << i;
  }
  EXPECT_GT(borders, 0) << "all in one block: the test shows nothing";
}

TEST_F(Store, RepositionRewindsWithoutReadingAgain) {
  load(lines({"A", "B", "C"}));
  LineRec* a = next_line(1);
  LineRec* b = next_line(1);
  reposition(1, nullptr);
  EXPECT_EQ(next_line(1), a);
  reposition(1, b);
  EXPECT_EQ(next_line(1), b);
  LineRec* c = next_line(1);  // read now for the first time
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(record_line(c), 3);
  reposition(1, a);
  EXPECT_EQ(next_line(1), a);
  EXPECT_EQ(next_line(1), b);
  EXPECT_EQ(next_line(1), c);
  EXPECT_EQ(record_line(c), 3);  // walked again: same numbers
  EXPECT_EQ(next_line(1), nullptr);
  // reposition to null before anything was read gives the first record.
  EXPECT_EQ(line_store.records[2].first(), nullptr);
  reposition(2, nullptr);
  EXPECT_EQ(next_line(2), nullptr);
}

TEST_F(Store, BucketsListComparableRecordsInFileOrderOnce) {
  load(lines({"X", "", "X", "  ", "x", "Y"}));
  std::vector<LineRec*> all;
  while (LineRec* rec = next_line(1)) all.push_back(rec);
  reposition(1, nullptr);  // walking again must not add the records twice
  while (next_line(1)) {
  }
  auto bucket = [](int h) {
    std::vector<LineRec*> out;
    for (std::uint32_t i : bucket_of(1, h)) out.push_back(line_store.records[1].at(i));
    return out;
  };
  EXPECT_EQ(bucket(all[0]->hash), (std::vector<LineRec*>{all[0], all[2], all[4]}));
  for (int h = 0; h < 256; ++h)
    for (LineRec* r : bucket(h)) EXPECT_FALSE(is_skippable(r)) << h;
}

TEST_F(Store, CaseFoldsOnlyAToZ) {
  load(lines({"Hello", "HELLO", "Ab", "aB", "ab", "\xe4", "\xc4"}));
  std::vector<LineRec*> r;
  while (LineRec* rec = next_line(1)) r.push_back(rec);
  ASSERT_EQ(r.size(), 7u);
  EXPECT_TRUE(lines_equal(r[0], r[1]));
  EXPECT_EQ(r[0]->hash, r[1]->hash);
  EXPECT_FALSE(lines_equal(r[5], r[6]));

  // With case significant, case differences make lines unequal; the XOR
  // hash stays equal when an even number of letters differ in case.
  compare_settings.case_significant = 1;
  for (LineRec* rec : r) line_hash(rec);
  EXPECT_FALSE(lines_equal(r[0], r[1]));
  EXPECT_FALSE(lines_equal(r[2], r[3]));
  EXPECT_EQ(r[2]->hash, r[3]->hash);
  EXPECT_EQ(r[2]->hash ^ r[4]->hash, 0x20);
  EXPECT_FALSE(lines_equal(r[5], r[6]));
  EXPECT_TRUE(lines_equal(r[0], r[0]));
}

// The reader hashes lines as it scans them, many bytes at a time; its
// hashes must be those of line_hash, and the 8-bit one the XOR of the
// bytes with a-z folded, whatever the line's length and whatever bytes lie
// next to the letters' ranges.
TEST_F(Store, ReadingHashesLinesOfEveryLength) {
  const std::string kBytes = "@AZ[`az{\xc1\xe1\x7f\x80 MiXeD\tCase";
  std::string text;
  for (int length = 0; length <= 70; ++length) {
    for (int i = 0; i < length; ++i) text += kBytes[(i * 7 + length) % kBytes.size()];
    text += '\n';
  }
  text += kBytes + kBytes;  // unterminated last line
  load(text);
  int count = 0;
  while (LineRec* rec = next_line(1)) {
    ++count;
    unsigned char xor_all = 0;
    for (int i = 0; i < rec->length; ++i) {
      const auto c = static_cast<unsigned char>(rec->text[i]);
      xor_all ^= (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    }
    EXPECT_EQ(rec->hash, xor_all) << count;
    LineRec again = *rec;
    line_hash(&again);
    EXPECT_EQ(again.wide_hash, rec->wide_hash) << count;
  }
  EXPECT_EQ(count, 72);
}

TEST_F(Store, LongLinesFoldOnlyAToZ) {
  const std::string base = "Mixed Case Text: a Zebra, an Aardvark and a Lizard ";
  std::string swapped = base;
  for (char& c : swapped)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c ^= 0x20;
  // Each of the last three differs from the first in one byte next to a
  // letters' range, by the bit that folding clears.
  load(lines({base + "@[\xc1", swapped + "@[\xc1", base + "`[\xc1", base + "@{\xc1", base + "@[\xe1"}));
  LineRec* r[5];
  for (LineRec*& rec : r) rec = next_line(1);
  EXPECT_TRUE(lines_equal(r[0], r[1]));
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(lines_equal(r[0], r[i])) << i;
}

// Discarded lines move the search fingers on; searches from any position,
// earlier ones included, still find the same candidates. "PP" has the hash
// of an empty line, which is blank and in no bucket chain.
TEST_F(Store, CandidatesAfterDiscardingLines) {
  load(lines({"PP", "", "B", "PP", "", "PP", "PP"}));
  std::vector<LineRec*> r;
  while (LineRec* rec = next_line(1)) r.push_back(rec);
  ASSERT_EQ(r.size(), 7u);
  ASSERT_EQ(r[0]->hash, r[1]->hash);
  auto candidates = [&](int position) {
    std::string out;
    for (CandidateWalk walk = first_candidate_from(1, r[0], position); walk.current; next_candidate(walk))
      out += std::to_string(line_position(walk.current)) + " ";
    return out;
  };
  EXPECT_EQ(candidates(1), "1 4 6 7 ");
  discard_line(1, r[3]);
  discard_line(1, r[4]);  // blank
  discard_line(1, r[0]);  // before the finger
  EXPECT_EQ(candidates(5), "6 7 ");
  EXPECT_EQ(candidates(2), "4 6 7 ");
  discard_line(1, r[1]);  // blank
  EXPECT_EQ(candidates(3), "4 6 7 ");
  EXPECT_EQ(candidates(7), "7 ");
}

TEST_F(Store, NullArguments) {
  load(lines({"A"}));
  LineRec* a = next_line(1);
  EXPECT_FALSE(is_skippable(nullptr));
  EXPECT_FALSE(lines_equal(a, nullptr));
  EXPECT_FALSE(lines_equal(nullptr, a));
  EXPECT_FALSE(lines_equal(nullptr, nullptr));
}

TEST_F(Store, LineFeedTakesPartInMatching) {
  load("A\nA", "A\n");
  LineRec* with = next_line(1);
  LineRec* without = next_line(1);
  EXPECT_FALSE(lines_equal(with, without));
  EXPECT_TRUE(lines_equal(with, next_line(2)));
}

TEST_F(Store, HeaderAndFooterZonesAreSkippable) {
  compare_settings.header_lines = 1;
  compare_settings.footer_lines = 1;
  compare_settings.page_length = 4;
  load(lines({"h", "a", "b", "f", "h2"}));
  EXPECT_EQ(dump_file1(), "1/1:h\\n* 2/1:a\\n 3/1:b\\n 4/1:f\\n* 1/2:h2\\n*");
}

// Leading pages are passed over file by file; the lines kept keep their
// positions.
TEST_F(Store, SkipLeadingPages) {
  compare_settings.skip_pages_1 = 1;
  compare_settings.skip_pages_2 = 2;
  load(block("P", 66) + lines({"A"}), lines({"x", "\fy", "\fB"}));
  skip_leading_pages();
  LineRec* first1 = next_line(1);
  LineRec* first2 = next_line(2);
  ASSERT_NE(first1, nullptr);
  ASSERT_NE(first2, nullptr);
  EXPECT_EQ(text_of(first1), "A\n");
  EXPECT_EQ(line_position(first1), 67);
  EXPECT_EQ(text_of(first2), "\fB\n");
  EXPECT_EQ(line_position(first2), 133);
}

TEST_F(Store, BlankLinesSignificant) {
  compare_settings.blank_lines_significant = 1;
  load(lines({"", " "}));
  EXPECT_EQ(dump_file1(), "1/1:\\n 2/1: \\n");
}

// resync's look-ahead: how far a limit reaches, counted in comparable lines
// of file 1 and in all lines of file 2.
struct LookAheadCase {
  const char* name;
  std::string file1;
  std::string file2;
  int limit;
  int outcome;
};


LookAheadCase distance(const char* name, int d, int limit, int outcome) {
  return {name, block("X", d) + block("L", 3), block("Y", d) + block("L", 3), limit, outcome};
}

const LookAheadCase kLookAheadCases[] = {
    distance("d9_limit10", 9, 10, kResynchronised),
    distance("d10_limit10", 10, 10, kNotWithinLimit),
    distance("d10_limit20", 10, 20, kResynchronised),
    distance("d15_limit20", 15, 20, kResynchronised),
    distance("d50_limit40", 50, 40, kNotWithinLimit),
    distance("d50_limit400", 50, 400, kResynchronised),
    // Blank lines of file 2 count towards the read-ahead...
    {"file2_blanks_count", block("X", 1) + block("L", 3) + block("Z", 10),
     "Y1\n" + std::string(9, '\n') + block("L", 3) + block("Z", 10), 10, kNotWithinLimit},
    {"file2_blanks_count_wider", block("X", 1) + block("L", 3) + block("Z", 10),
     "Y1\n" + std::string(9, '\n') + block("L", 3) + block("Z", 10), 20, kResynchronised},
    // ...but those of file 1 do not count towards the lines tried.
    {"file1_blanks_free", "X1\n" + std::string(20, '\n') + block("L", 3), block("Y", 1) + block("L", 3), 2,
     kResynchronised},
    {"file1_limit_one", "X1\n" + std::string(20, '\n') + block("L", 3), block("Y", 1) + block("L", 3), 1,
     kNotWithinLimit},
    {"file1_runs_out", block("X", 3), block("Y", 2) + block("X", 1), 10, kRanOutOfFile1},
};

class LookAhead : public StoreFixture, public ::testing::WithParamInterface<LookAheadCase> {};

TEST_P(LookAhead, ReachesAsFarAsTheLimit) {
  const LookAheadCase& c = GetParam();
  load(c.file1, c.file2);
  LineRec* start1 = next_comparable(1);
  LineRec* start2 = next_comparable(2);
  LineRec* line1 = start1;
  LineRec* line2 = start2;
  ASSERT_EQ(resync(line1, line2, c.limit), c.outcome);
  switch (c.outcome) {
    case kNotWithinLimit:
      EXPECT_EQ(line1, start1);
      EXPECT_EQ(line2, start2);
      break;
    case kResynchronised:
      EXPECT_EQ(text_of(line1), "L1\n");
      EXPECT_EQ(text_of(line2), "L1\n");
      EXPECT_EQ(next_line(1), line1);  // both cursors stand just before them
      EXPECT_EQ(next_line(2), line2);
      break;
    case kRanOutOfFile1:
      EXPECT_EQ(text_of(line1), "X3\n");
      EXPECT_EQ(text_of(line2), "X1\n");
      EXPECT_EQ(next_line(1), nullptr);
      EXPECT_EQ(next_line(2), nullptr);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LookAhead, ::testing::ValuesIn(kLookAheadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LookAheadLimit, GrowsWithoutWrapping) {
  std::vector<Position> limits{10};
  while (limits.size() < 12) limits.push_back(next_look_ahead_limit(limits.back()));
  EXPECT_EQ(limits, (std::vector<Position>{10, 20, 40, 400, 800, 1600, 3200, 6400, 12800, 25600, 51200, 102400}));
  // Past 2^31 lines as well: a limit that stopped there would search a
  // longer file again and again.
  EXPECT_EQ(next_look_ahead_limit(2000000000), 4000000000);
  EXPECT_EQ(next_look_ahead_limit(INT64_MAX / 2 + 1), INT64_MAX);
  EXPECT_EQ(next_look_ahead_limit(INT64_MAX), INT64_MAX);
}

// Among several candidate lines of file 2 for one line of file 1, the first
// in file order whose run holds wins, and candidates read while checking a
// run are tried too.
TEST_F(Store, CandidatesInFileOrderIncludingThoseReadDuringTheSearch) {
  load(block("X", 1) + lines({"A", "B", "C"}), block("Y", 1) + lines({"A", "A", "B", "C"}));
  LineRec* line1 = next_comparable(1);
  LineRec* line2 = next_comparable(2);
  // Limit 2 reads only Y1 and the first A of file 2 ahead. Checking the run
  // at that A reads the second A, which then is tried and holds.
  ASSERT_EQ(resync(line1, line2, 2), kResynchronised);
  EXPECT_EQ(text_of(line1), "A\n");
  EXPECT_EQ(line_position(line2), 3);
}


// Positions past 2^31, reached by starting the page count where a file of
// one form feed per line of 66 MB would bring it: page 32537632 begins at
// position 32537631 * 66 + 1 = 2^31 - 1.
struct WidePositionCase {
  const char* name;
  Position first_page;
  std::string file1, file2;
  const char* positions1;  // of file 1's records, as "position line/page" each
  const char* records;     // of comparing file 1 with file 2
};

const WidePositionCase kWideCases[] = {
    {"lines_across_2_31", 32537632, lines({"A", "X", "B", "C", "D"}), lines({"A", "Y", "B", "C", "D"}),
     "2147483647 1/32537632 2147483648 2/32537632 2147483649 3/32537632 2147483650 4/32537632 "
     "2147483651 5/32537632",
     "(2147483647,2147483649,2147483647,2147483649)"},
    {"form_feeds_across_2_31", 32537631, lines({"A", "\fB", "\fC", "D"}), lines({"A", "\fB", "\fE", "D"}),
     "2147483581 1/32537631 2147483647 1/32537632 2147483713 1/32537633 2147483714 2/32537633",
     "(2147483712,2147483715,2147483712,2147483715)"},
    {"past_2_32", 65075263, lines({"A", "B", "X"}), lines({"A", "B"}),
     "4294967293 1/65075263 4294967294 2/65075263 4294967295 3/65075263", "(4294967294,4294967296,4294967294,4294967295)"},
    {"page_of_2_40", Position(1) << 40, lines({"A"}), lines({"B"}), "72567767433151 1/1099511627776",
     "(72567767433150,72567767433152,72567767433150,72567767433152)"},
};

void PrintTo(const WidePositionCase& c, std::ostream* out) { *out << c.name; }

class WidePositions : public StoreFixture, public ::testing::WithParamInterface<WidePositionCase> {
 protected:
  void start_at(Position page) {
    for (int f = 1; f <= 2; ++f) line_store.page_count[f] = page;
  }
};

TEST_P(WidePositions, PositionsAndRecordsDoNotWrap) {
  const WidePositionCase& c = GetParam();
  load(c.file1, c.file2);
  start_at(c.first_page);
  std::string got;
  while (LineRec* rec = next_line(1)) {
    if (!got.empty()) got += ' ';
    got += std::to_string(line_position(rec)) + " " + std::to_string(record_line(rec)) + "/" +
           std::to_string(record_page(rec));
    EXPECT_EQ(position_of(record_page(rec), record_line(rec)), line_position(rec));
  }
  EXPECT_EQ(got, c.positions1);

  TDiff diff("/dev/null", "/dev/null", TDiff::OpenMode::AnyReadable);
  release_all_lines();
  load(c.file1, c.file2);
  start_at(c.first_page);
  skip_leading_pages();
  find_differences(&diff);
  EXPECT_EQ(mivra_test::records_string(diff), c.records);
}

INSTANTIATE_TEST_SUITE_P(Cases, WidePositions, ::testing::ValuesIn(kWideCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Leaves freed blocks of the sizes the store asks for full of 0xFF, so
// that bytes it never writes are seen.
void dirty_the_heap() {
  std::vector<void*> blocks;
  for (std::size_t size : {std::size_t(64 * 1024), std::size_t(64 * 1024 + 16), std::size_t(128 * 1024)}) {
    void* block = std::malloc(size);
    std::memset(block, 0xFF, size);
    blocks.push_back(block);
  }
  for (void* block : blocks) std::free(block);
}

TEST_F(Store, BytesReadPastATextAreZero) {
  // The word-at-a-time scans read FileData::kReadPastEnd bytes past the
  // file's data and past a text copied without its carriage returns.
  dirty_the_heap();
  load("plain\nwith cr\r\nend");
  std::vector<const LineRec*> records;
  while (const LineRec* rec = next_line(1)) records.push_back(rec);
  ASSERT_EQ(records.size(), 3u);
  const LineRec* copied = records[1];
  const LineRec* last = records[2];
  EXPECT_EQ(text_of(copied), "with cr\n");
  EXPECT_EQ(std::string(copied->text + copied->length, FileData::kReadPastEnd), std::string(8, '\0'));
  EXPECT_EQ(std::string(last->text + last->length, FileData::kReadPastEnd), std::string(8, '\0'));
}

}  // namespace

namespace {

// The pair index against a scan of the records, on a file large enough that
// its buckets grow several times, with texts repeated so that keys have
// long chains, blank lines between the records of a key, and searches from
// later and from earlier positions.
TEST_F(Store, PairIndexFindsWhatAScanFinds) {
  std::string text;
  unsigned state = 12345;
  for (int i = 0; i < 6000; ++i) {
    state = state * 1103515245u + 12345u;
    const unsigned pick = (state >> 16) % 100;
    text += pick < 10 ? std::string() : pick < 40 ? "}" : "w" + std::to_string(pick % 23);
    text += '\n';
  }
  load(text);
  std::vector<LineRec*> comparable;
  while (LineRec* rec = next_line(1))
    if (!is_skippable(rec)) comparable.push_back(rec);
  ASSERT_GT(comparable.size(), 4000u);
  TextIndex index;
  index.clear(&line_store.records[1]);
  for (std::size_t i = 0; i + 1 < comparable.size(); ++i) index.add(comparable[i], comparable[i + 1]);

  const Position positions[] = {0, 2500, 900, 5000, 5999};
  for (std::size_t q = 0; q + 1 < comparable.size(); q += 97) {
    const LineRec* rec = comparable[q];
    const LineRec* after = comparable[q + 1];
    for (Position from : positions) {
      std::vector<const LineRec*> want, got;
      for (std::size_t i = 0; i + 1 < comparable.size(); ++i)
        if (TextIndex::key(comparable[i], comparable[i + 1]) == TextIndex::key(rec, after) &&
            line_position(comparable[i]) >= from)
          want.push_back(comparable[i]);
      for (std::uint32_t e = index.first_from(rec, after, from); e; e = index.following(e))
        got.push_back(index.record(e));
      ASSERT_EQ(got, want) << "record " << q << " from " << from;
    }
  }
}

}  // namespace
