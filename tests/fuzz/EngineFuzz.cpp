#include "tests/fuzz/EngineFuzz.h"

#include <unistd.h>

#include <string_view>

#include "cli/HunkTranslator.h"
#include "cli/RawLines.h"
#include "engine/RecordTrace.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"

namespace mivra_test {

namespace {

std::string apply_hunks(const std::vector<Hunk>& hunks, RawLines& one, RawLines& two, std::string& problem) {
  std::string out;
  std::size_t at = 0;
  std::size_t at2 = 0;
  for (const Hunk& h : hunks) {
    if (h.begin1 < at || h.end1 < h.begin1 || (h.end1 > 0 && !one.has_line(h.end1 - 1)) || h.begin2 < at2 ||
        h.end2 < h.begin2 || (h.end2 > 0 && !two.has_line(h.end2 - 1))) {
      problem = "hunks out of order or out of range";
      return out;
    }
    for (; at < h.begin1; ++at) out += one.line(at);
    for (std::size_t i = h.begin2; i < h.end2; ++i) out += two.line(i);
    at = h.end1;
    at2 = h.end2;
  }
  for (; one.has_line(at); ++at) out += one.line(at);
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
  RunOptions options;
  options.trace[0] = &trace1;
  options.trace[1] = &trace2;
  TDiff diff(path1.c_str(), path2.c_str(), options);
  if (!diff.Succeeded()) return "the run failed";
  std::string problem = check_block_replacement(one, two, diff);
  if (!problem.empty()) return problem;

  if (!trace1.data || !trace2.data) {
    // Not read: only files with the same bytes, which have no differences.
    return one == two && !diff.First() ? "" : "files left unread";
  }
  const std::vector<Hunk> hunks = translate_records(diff, trace1, trace2);
  if (hunks.empty() != (diff.First() == nullptr)) return "hunks and records disagree: " + records_string(diff);
  RawLines lines1(trace1.raw()), lines2(trace2.raw());
  const std::string applied = apply_hunks(hunks, lines1, lines2, problem);
  if (!problem.empty()) return problem;
  if (comparable_text(applied) != comparable_text(two))
    return "applying the hunks does not give file 2; records " + records_string(diff);
  return "";
}

}  // namespace mivra_test
