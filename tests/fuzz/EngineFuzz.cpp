#include "tests/fuzz/EngineFuzz.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "cli/HunkTranslator.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ReferenceFinder.h"

namespace mivra_test {

namespace {

// The number of lines that lie wholly before offset upto of data: its line
// feeds, and at the end an unterminated last line too.
std::size_t lines_before(std::string_view data, std::size_t upto) {
  std::size_t n = static_cast<std::size_t>(std::count(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(upto), '\n'));
  if (upto > 0 && upto == data.size() && data[upto - 1] != '\n') ++n;
  return n;
}

// Appends piece as GNU patch writes lines: a line without a line feed
// gets one when more follows it.
void append_lines(std::string& out, std::string_view piece) {
  if (piece.empty()) return;
  if (!out.empty() && out.back() != '\n') out += '\n';
  out.append(piece);
}

// Replaces each hunk's lines of file 1 by its lines of file 2 as GNU patch
// does, after checking that the hunks are in order and that their line
// numbers name the same lines as their offsets.
std::string apply_hunks(const std::vector<Hunk>& hunks, std::string_view one, std::string_view two,
                        std::string& problem) {
  std::string out;
  std::size_t at1 = 0, at2 = 0;
  for (const Hunk& h : hunks) {
    if (h.from1 < at1 || h.to1 < h.from1 || h.to1 > one.size() || h.from2 < at2 || h.to2 < h.from2 ||
        h.to2 > two.size()) {
      problem = "hunks out of order or out of range";
      return out;
    }
    if (lines_before(one, h.from1) != h.begin1 || lines_before(two, h.from2) != h.begin2 ||
        lines_before(one, h.to1) != h.end1 || lines_before(two, h.to2) != h.end2) {
      problem = "hunk lines and offsets disagree";
      return out;
    }
    append_lines(out, one.substr(at1, h.from1 - at1));
    append_lines(out, two.substr(h.from2, h.to2 - h.from2));
    at1 = h.to1;
    at2 = h.to2;
  }
  append_lines(out, one.substr(at1));
  return out;
}

}  // namespace

std::string check_pair(const std::string& one, const std::string& two) {
  static TempDir dir;
  static const std::string path1 = dir.path() + "/one";
  static const std::string path2 = dir.path() + "/two";
  dir.write("one", one);
  dir.write("two", two);
  RecordTrace trace1, trace2;
  LineMap map1, map2;
  RunOptions options;
  options.trace[0] = &trace1;
  options.trace[1] = &trace2;
  options.line_map[0] = &map1;
  options.line_map[1] = &map2;
  TDiff diff(path1.c_str(), path2.c_str(), options);
  if (!diff.Succeeded()) return "the run failed";
  const std::string want = reference_string(reference_differences(one, two));
  if (records_string(diff) != want) return "records " + records_string(diff) + ", the reference's " + want;
  std::string problem = check_block_replacement(one, two, diff);
  if (!problem.empty()) return problem;

  if (!trace1.data || !trace2.data) {
    // Not read: only files with the same bytes, which have no differences.
    return one == two && !diff.First() ? "" : "files left unread";
  }
  const std::vector<Hunk> hunks = translate_records(diff, trace1, trace2, map1, map2);
  if (hunks.empty() != (diff.First() == nullptr)) return "hunks and records disagree: " + records_string(diff);
  const std::string applied = apply_hunks(hunks, trace1.raw(), trace2.raw(), problem);
  if (!problem.empty()) return problem;
  if (comparable_text(applied) != comparable_text(two))
    return "applying the hunks does not give file 2; records " + records_string(diff);
  return "";
}

}  // namespace mivra_test
