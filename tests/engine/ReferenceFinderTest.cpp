// The engine's records against those of a plain transcription of the
// finder, on generated pairs with long inserted, deleted, replaced and
// moved blocks: wide look-aheads, long bucket chains of repeated lines and
// many failed run checks, so that every way the engine finds candidates is
// taken and must give the same first match.
#include <gtest/gtest.h>

#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "engine/DiffFinder.h"
#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ReferenceFinder.h"

namespace {

using namespace mivra_test;

// Code-like lines: braces, blank lines and a few statements repeat often,
// as in real sources; numbered lines are rarer and mostly distinct.
std::string code_line(std::mt19937& random) {
  const int kind = static_cast<int>(random() % 100);
  std::string line;
  if (kind < 22) line = "}";
  else if (kind < 28) line = "{";
  else if (kind < 38) line = "";
  else if (kind < 42) line = "    ";
  else if (kind < 47) line = "break;";
  else if (kind < 52) line = "return 0;";
  else if (kind < 56) line = "case " + std::to_string(random() % 8) + ":";
  else if (kind < 58) line = "BREAK;";  // equal to "break;" with case ignored
  else if (kind < 59) line = std::string(250 + random() % 30, 'w');  // split into two records
  else if (kind < 60) line = "\fpage";
  else line = "x" + std::to_string(random() % 400) + " = f(" + std::to_string(random() % 7) + ");";
  if (random() % 40 == 0) line += '\r';
  return line;
}

std::vector<std::string> block(std::mt19937& random, std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(code_line(random));
  return out;
}

// Mostly short blocks, but often long enough that the resynchronisation
// point lies beyond the first three look-aheads.
std::size_t block_length(std::mt19937& random) {
  switch (random() % 4) {
    case 0: return 1 + random() % 5;
    case 1: return 5 + random() % 40;
    default: return 40 + random() % 700;
  }
}

std::string joined(const std::vector<std::string>& all, std::mt19937& random) {
  std::string out;
  for (const std::string& line : all) out += line + "\n";
  if (!out.empty() && random() % 6 == 0) out.pop_back();
  return out;
}

void edit(std::mt19937& random, std::vector<std::string>& two) {
  const std::size_t at = random() % (two.size() + 1);
  const std::size_t n = block_length(random);
  const std::size_t end = std::min(two.size(), at + n);
  switch (random() % 5) {
    case 0: {  // inserted
      const auto added = block(random, n);
      two.insert(two.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
      break;
    }
    case 1:  // deleted
      two.erase(two.begin() + static_cast<std::ptrdiff_t>(at), two.begin() + static_cast<std::ptrdiff_t>(end));
      break;
    case 2: {  // replaced by unrelated lines
      const auto added = block(random, n);
      two.erase(two.begin() + static_cast<std::ptrdiff_t>(at), two.begin() + static_cast<std::ptrdiff_t>(end));
      two.insert(two.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
      break;
    }
    case 3: {  // moved elsewhere
      std::vector<std::string> moved(two.begin() + static_cast<std::ptrdiff_t>(at),
                                     two.begin() + static_cast<std::ptrdiff_t>(end));
      two.erase(two.begin() + static_cast<std::ptrdiff_t>(at), two.begin() + static_cast<std::ptrdiff_t>(end));
      const std::size_t to = random() % (two.size() + 1);
      two.insert(two.begin() + static_cast<std::ptrdiff_t>(to), moved.begin(), moved.end());
      break;
    }
    default: {  // copied elsewhere
      std::vector<std::string> copied(two.begin() + static_cast<std::ptrdiff_t>(at),
                                      two.begin() + static_cast<std::ptrdiff_t>(end));
      const std::size_t to = random() % (two.size() + 1);
      two.insert(two.begin() + static_cast<std::ptrdiff_t>(to), copied.begin(), copied.end());
      break;
    }
  }
}

// Where two record lists first part, with a record of context either side:
// whole lists of a few thousand lines are too long to read.
std::string first_difference(const std::string& got, const std::string& want) {
  auto split = [](const std::string& all) {
    std::vector<std::string> out;
    std::istringstream in(all);
    for (std::string rec; in >> rec;) out.push_back(rec);
    return out;
  };
  const std::vector<std::string> a = split(got), b = split(want);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  auto around = [i](const std::vector<std::string>& list) {
    std::string out;
    for (std::size_t k = i ? i - 1 : 0; k < list.size() && k <= i + 1; ++k) out += list[k] + " ";
    return out.empty() ? std::string("(none)") : out;
  };
  return "record " + std::to_string(i) + ": engine " + around(a) + "| reference " + around(b);
}

TEST(ReferenceFinder, EngineFindsTheSameRecords) {
  TempDir dir;
  std::mt19937 random(20261224);
  ReferenceStats stats;
  for (int round = 0; round < 300; ++round) {
    const std::size_t size = random() % 3 == 0 ? random() % 40 : 200 + random() % 2500;
    const std::vector<std::string> one = block(random, size);
    std::vector<std::string> two = one;
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits; ++e) edit(random, two);
    const std::string bytes1 = joined(one, random), bytes2 = joined(two, random);
    const std::string want = reference_string(reference_differences(bytes1, bytes2, &stats));
    TDiff diff(dir.write("one", bytes1).c_str(), dir.write("two", bytes2).c_str());
    ASSERT_TRUE(diff.Succeeded());
    const std::string got = records_string(diff);
    ASSERT_TRUE(got == want) << "round " << round << ", " << first_difference(got, want);
  }
  // The pairs reach the wide searches and make many run checks fail, or
  // the comparison above proves little.
  EXPECT_GT(stats.wide_searches, 100);
  EXPECT_GT(stats.failed_checks, 100000);
}

// A block inserted at the top of a file that was also edited throughout:
// the search that finds the file again reads file 2 far beyond that point,
// and every later search starts inside what it read. Those searches must
// not walk the candidates of that whole stretch, which lines whose bytes
// cancel in the 8-bit hash all share: the candidates tried stay a few per
// line of both files, where a walk of the stretch tries some hundreds. The
// records are the reference's.
TEST(ReferenceFinder, SearchesAfterAFarPrefixTryFewCandidates) {
  struct Case {
    const char* name;
    bool one_hash;  // every line a token written twice
  } cases[] = {{"one_hash", true}, {"text", false}};
  for (const Case& c : cases) {
    std::mt19937 random(16);
    auto line = [&] {
      const std::string token = "t" + std::to_string(random() % 1000000);
      return c.one_hash ? token + " " + token : token + " x" + std::to_string(random() % 1000);
    };
    const int n = 8000;
    std::vector<std::string> one, two;
    for (int i = 0; i < n; ++i) one.push_back(line());
    for (int i = 0; i < n * 2 / 5; ++i) two.push_back(line());
    for (const std::string& l : one) two.push_back(random() % 20 == 0 ? line() : l);
    const std::string bytes1 = joined(one, random), bytes2 = joined(two, random);
    TempDir dir;
    TDiff diff(dir.write("one", bytes1).c_str(), dir.write("two", bytes2).c_str());
    ASSERT_TRUE(diff.Succeeded());
    EXPECT_EQ(records_string(diff), reference_string(reference_differences(bytes1, bytes2))) << c.name;
    const long lines_of_both = static_cast<long>(one.size() + two.size());
    EXPECT_GT(search_counts.searches, n / 40) << c.name;
    EXPECT_LT(search_counts.candidates, 4 * lines_of_both) << c.name;
  }
}

// Runs of blank lines long enough that the finder passes them with one
// lookup, in both files, before and after candidates, inside the searches'
// read-ahead and at the ends of the files.
TEST(ReferenceFinder, LongBlankRunsGiveTheSameRecords) {
  TempDir dir;
  std::mt19937 random(1616);
  for (int round = 0; round < 60; ++round) {
    std::vector<std::string> one;
    for (std::size_t i = 0, n = 100 + random() % 600; i < n; ++i) {
      if (random() % 25 == 0) one.insert(one.end(), 10 + random() % 120, random() % 2 ? "" : " \t");
      one.push_back(code_line(random));
    }
    std::vector<std::string> two = one;
    for (int e = 0, edits = 1 + static_cast<int>(random() % 4); e < edits; ++e) edit(random, two);
    if (random() % 2) two.insert(two.end(), 50 + random() % 300, "");
    if (random() % 3 == 0) one.insert(one.begin(), 20 + random() % 100, "");
    const std::string bytes1 = joined(one, random), bytes2 = joined(two, random);
    const std::string want = reference_string(reference_differences(bytes1, bytes2));
    TDiff diff(dir.write("one", bytes1).c_str(), dir.write("two", bytes2).c_str());
    ASSERT_TRUE(diff.Succeeded());
    const std::string got = records_string(diff);
    ASSERT_TRUE(got == want) << "round " << round << ", " << first_difference(got, want);
  }
}

// The finder's own edge cases, on which both must agree as well: the
// reference is checked against results worked out by hand.
TEST(ReferenceFinder, GivesTheDocumentedRecords) {
  struct Case {
    std::string one, two;
    const char* records;
  } cases[] = {
      {"", "A\nB\n", "(0,1,0,3)"},
      {"A\nB\n", "", "(0,3,0,1)"},
      {"A\nB\nC\nD\n", "A\nX\nB\nC\nD\n", "(1,2,1,3)"},
      {"A\nX\nB\nC\n", "A\nY\nB\nC\n", "(1,5,1,5)"},
      {"A\nX\nB\nC\nP\n", "A\nY\nB\nC\nQ\n", "(1,3,1,3) (4,6,4,6)"},
      {"A\n", "A\n\nB\n", "(1,2,1,4)"},
      {"A\n\nB\n", "A\n", "(2,4,1,2)"},
      {"X\nA\nB\nC\n", "A\nB\nC\nX\nA\nB\nC\n", "(0,1,0,4)"},
      {"A\nB", "A\nB\n", "(1,3,1,3)"},
  };
  for (const Case& c : cases) EXPECT_EQ(reference_string(reference_differences(c.one, c.two)), c.records) << c.one;
}

}  // namespace
