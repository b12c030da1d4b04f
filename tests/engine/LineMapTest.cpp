// The line map: engine positions turned into lines of the files.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/LineMap.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"

using mivra_test::lines;
using mivra_test::records_string;
using mivra_test::TempDir;

namespace {

using Position = LineMap::Position;
using Line = LineMap::Line;

struct Record {
  Position position;
  Line line;
  bool feed_only;
};

// The rules read literally, record by record, over a plain list.
struct ReferenceMap {
  std::vector<Record> records;

  bool lone(std::size_t i) const {
    return records[i].feed_only && i > 0 && records[i - 1].line == records[i].line;
  }
  std::size_t through(Position p) const {
    std::size_t n = 0;
    for (const Record& r : records) n += r.position <= p;
    return n;
  }
  LineMap::Lines block(Position before, Position after) const {
    std::vector<std::size_t> in;
    for (std::size_t i = 0; i < records.size(); ++i)
      if (before < records[i].position && records[i].position < after) in.push_back(i);
    if (!in.empty() && lone(in.front())) in.erase(in.begin());
    if (!in.empty()) return {records[in.front()].line, records[in.back()].line + 1};
    Line place = 0;
    for (const Record& r : records)
      if (r.position <= before) place = r.line + 1;
    return {place, place};
  }
};

std::string lines_string(const LineMap::Lines& l) {
  return "[" + std::to_string(l.begin) + "," + std::to_string(l.end) + ")";
}

// Random files' records: pages that start early (jumps in position), long
// lines in pieces, lone line feeds, blank lines; some with positions past
// 2^31, which the map must carry as they are.
TEST(LineMap, AgreesWithTheRulesOnRandomRecords) {
  std::mt19937_64 random(20261224);
  for (int round = 0; round < 400; ++round) {
    ReferenceMap reference;
    LineMap map;
    Position position = round % 4 == 3 ? Position(INT32_MAX) - 20 : 0;
    Line line = 0;
    const int count = int(random() % 40);
    // In some rounds most lines start a page of their own, as where every
    // line begins with a form feed: runs of one stride other than 1.
    const Position page_step = round % 3 == 1 ? Position(2 + random() % 66) : 1;
    for (int i = 0; i < count; ++i) {
      const unsigned kind = random() % 10;
      // A new page starts early, or the line goes on in another piece.
      position += kind == 0 ? Position(1 + random() % 70) : kind < 8 ? page_step : 1;
      if (i > 0) line += kind < 3 ? 0 : 1;
      const bool feed_only = random() % 4 == 0;
      reference.records.push_back({position, line, feed_only});
      map.add(position, line, feed_only);
    }
    ASSERT_EQ(map.size(), reference.records.size());
    const Position last = reference.records.empty() ? 0 : reference.records.back().position;
    const Position low = reference.records.empty() ? 0 : reference.records.front().position - 2;
    for (std::size_t i = 0; i < reference.records.size(); ++i) {
      EXPECT_EQ(map.line_of(i), reference.records[i].line) << "round " << round << " record " << i;
      EXPECT_EQ(map.lone_feed(i), reference.lone(i)) << "round " << round << " record " << i;
    }
    // Backwards too, past the hint.
    for (std::size_t i = reference.records.size(); i-- > 0;)
      ASSERT_EQ(map.line_of(i), reference.records[i].line) << "round " << round << " record " << i;
    for (Position p = std::min<Position>(0, low); p <= last + 2; p = p < low ? low : p + 1)
      EXPECT_EQ(map.records_through(p), reference.through(p)) << "round " << round << " position " << p;
    for (int k = 0; k < 60; ++k) {
      const Position span = last - low + 3;
      Position before = low + Position(random() % span);
      if (k == 0) before = 0;
      const Position after = before + 1 + Position(random() % 6 == 0 ? random() % span : random() % 3);
      EXPECT_EQ(lines_string(map.block(before, after)), lines_string(reference.block(before, after)))
          << "round " << round << " block " << before << " " << after;
    }
  }
}

TEST(LineMap, BoundsAreTheBlockInADiffRecsForm) {
  LineMap map;
  for (Position p = 1; p <= 5; ++p) map.add(p, p - 1, false);
  // A plain file maps to itself.
  const struct {
    Position before, after;
    LineMap::Bounds bounds;
  } cases[] = {
      {0, 1, {0, 1}},  // nothing, at the top
      {0, 2, {0, 2}},  // the first line
      {2, 5, {2, 5}},  // lines 2 and 3
      {3, 4, {3, 4}},  // nothing, before line 3
      {4, 6, {4, 6}},  // the last line, up to one past the last record
      {5, 6, {5, 6}},  // nothing, at the end
  };
  for (const auto& c : cases) {
    const LineMap::Bounds got = map.bounds(c.before, c.after);
    EXPECT_EQ(got, c.bounds) << c.before << " " << c.after << " gave " << got.before << " " << got.after;
  }
  EXPECT_EQ(LineMap().bounds(0, 1), (LineMap::Bounds{0, 1}));
}

// Real files through the engine: each difference's lines in both files,
// in the form "(b1,a1,b2,a2)" the list itself is shown in.
std::string mapped_string(const std::string& bytes1, const std::string& bytes2, std::string* records) {
  TempDir dir;
  const std::string one = dir.write("one", bytes1);
  const std::string two = dir.write("two", bytes2);
  LineMap map1, map2;
  RunOptions options;
  options.line_map[0] = &map1;
  options.line_map[1] = &map2;
  TDiff diff(one.c_str(), two.c_str(), options);
  *records = records_string(diff);
  std::ostringstream out;
  for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec)) {
    const LineMap::Bounds side1 = map1.bounds(rec->before1, rec->after1);
    const LineMap::Bounds side2 = map2.bounds(rec->before2, rec->after2);
    if (rec != diff.First()) out << ' ';
    out << '(' << side1.before << ',' << side1.after << ',' << side2.before << ',' << side2.after << ')';
  }
  return out.str();
}

struct FileCase {
  std::string name;
  std::string bytes1, bytes2;
  std::string expected;  // the lines a reader of the two files marks
};

void check_cases(const std::vector<FileCase>& cases) {
  for (const FileCase& c : cases) {
    std::string records;
    EXPECT_EQ(mapped_string(c.bytes1, c.bytes2, &records), c.expected) << c.name << "; records " << records;
  }
}

std::string repeated(char c, int n) { return std::string(std::size_t(n), c); }

// Lines of 253 to 600 characters before, inside and after a change. The
// changed line is the same line in both files; every range below is where
// that line stands in a plain listing of the file (0-based).
TEST(LineMap, LongLinesKeepTheChangedLines) {
  std::vector<FileCase> cases;
  for (int n : {253, 254, 255, 508, 600}) {
    const std::string x = repeated('x', n), y = repeated('y', n), n_ = std::to_string(n);
    // Before: the change is on line 3, below the long line.
    cases.push_back({n_ + " before", lines({"A", x, "B", "C", "D", "E", "F"}),
                     lines({"A", x, "B", "Q", "D", "E", "F"}), "(3,5,3,5)"});
    // Inside: the long line itself differs, all of it or in its last
    // characters only (then only its last piece differs).
    cases.push_back({n_ + " inside", lines({"A", "B", "C", x, "D", "E", "F"}), lines({"A", "B", "C", y, "D", "E", "F"}),
                     "(3,5,3,5)"});
    cases.push_back({n_ + " inside, at its end", lines({"A", "B", "C", x, "D", "E", "F"}),
                     lines({"A", "B", "C", repeated('x', n - 1) + "y", "D", "E", "F"}), "(3,5,3,5)"});
    // After: the change is above the long line, and a second one below it.
    cases.push_back({n_ + " after", lines({"A", "P", "B", "C", x, "D", "E", "F", "R", "G", "H", "I"}),
                     lines({"A", "Q", "B", "C", x, "D", "E", "F", "S", "G", "H", "I"}), "(1,3,1,3) (8,10,8,10)"});
    // A line inserted right below the long line, and one taken out there.
    cases.push_back({n_ + " insert below", lines({"A", "B", x, "C", "D", "E"}), lines({"A", "B", x, "N", "C", "D", "E"}),
                     "(3,4,3,5)"});
    // The same at the end of the files, where the lone line feed of a line
    // of 254 * k characters is the first record after the last pair.
    cases.push_back({n_ + " appended below", lines({"A", "B", x}), lines({"A", "B", x, "N", "O"}), "(3,4,3,6)"});
    cases.push_back({n_ + " removed below", lines({"A", "B", x, "N", "O"}), lines({"A", "B", x}), "(3,6,3,4)"});
    cases.push_back({n_ + " delete below", lines({"A", "B", x, "N", "C", "D", "E"}), lines({"A", "B", x, "C", "D", "E"}),
                     "(3,5,3,4)"});
  }
  check_cases(cases);
}

TEST(LineMap, FormFeedsStartNoLine) {
  std::vector<std::string> forty1, forty2;
  for (int i = 1; i <= 40; ++i) forty1.push_back((i == 6 ? "\f" : "") + std::string("line ") + std::to_string(i));
  forty2 = forty1;
  forty2[20] = "changed";
  check_cases({
      {"at the top", lines({"\fA", "B", "C", "D", "E", "F"}), lines({"\fA", "B", "Q", "D", "E", "F"}), "(2,4,2,4)"},
      {"at the top, changed", lines({"\fA", "B", "C", "D"}), lines({"\fZ", "B", "C", "D"}), "(0,2,0,2)"},
      {"in the middle", lines(forty1), lines(forty2), "(20,22,20,22)"},
      {"inside a change", lines({"A", "B", "\fC", "D", "E", "F", "G", "S", "H", "I", "J"}),
       lines({"A", "B", "\fQ", "D", "E", "F", "G", "T", "H", "I", "J"}), "(2,4,2,4) (7,9,7,9)"},
      {"inserted with a change", lines({"A", "B", "C", "D", "E", "F", "G", "S", "H", "I", "J"}),
       lines({"A", "B", "\fX", "C", "D", "E", "F", "G", "T", "H", "I", "J"}), "(2,3,2,4) (7,9,8,10)"},
  });
}

TEST(LineMap, EndsOfFilesAndOfLines) {
  const std::string x253 = repeated('x', 253), x254 = repeated('w', 254);
  check_cases({
      {"first line", lines({"P", "A", "B", "C"}), lines({"Q", "A", "B", "C"}), "(0,2,0,2)"},
      {"inserted at the top", lines({"A", "B", "C"}), lines({"N", "A", "B", "C"}), "(0,1,0,2)"},
      {"last line", lines({"A", "B", "C", "P"}), lines({"A", "B", "C", "Q"}), "(3,5,3,5)"},
      {"appended", lines({"A", "B", "C"}), lines({"A", "B", "C", "N"}), "(3,4,3,5)"},
      {"long last line removed", lines({"A", "B", "C", repeated('x', 600)}), lines({"A", "B", "C"}), "(3,5,3,4)"},
      {"against an empty file", "", lines({"A", "B"}), "(0,1,0,3)"},
      {"carriage returns", "A\r\n" + x253 + "\r\n" + x254 + "\r\nB\r\nC\r\nD\r\nE\r\nF\r\n",
       "A\r\n" + x253 + "\r\n" + x254 + "\r\nB\r\nQ\r\nD\r\nE\r\nF\r\n", "(4,6,4,6)"},
      // The data ends at 0x1A; what follows is still lines of the file.
      {"0x1A ends the data", "A\nB\nC\n\x1a" "D\nE\n", "A\nB\nQ\n", "(2,4,2,4)"},
      {"appended after 0x1A", "A\nB\nC\n\x1aZ\n", "A\nB\nC\nN\n", "(3,4,3,5)"},
      {"0x1A inside a line", "A\nB\nC\x1a" "D\n", "A\nB\nC\n", "(2,4,2,4)"},
  });
}

}  // namespace
