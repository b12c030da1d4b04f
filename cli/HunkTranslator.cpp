/*
 * Goes through the engine's blocks in order: the records before each block pass through
 * equal_region, the block itself becomes one changed unit, and finish closes what is still open
 * after the last one. next holds, for each file, the first record not yet handed on, so units must
 * be added in the order of the records. The free functions wrap a single run over a diff.
 */
#include "cli/HunkTranslator.h"

#include "cli/HunkTranslation.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace hunk_translation {

Translator::Translator(const RecordTrace& one, const RecordTrace& two, const LineMap& map1, const LineMap& map2,
                       HunkSink& sink)
    : records{&one, &two}, maps{&map1, &map2}, raw{one.raw(), two.raw()}, out(sink) {
  assert(map1.size() == one.size() && map2.size() == two.size());
  for (int f = 0; f < 2; ++f) {
    // The last line with records lacks a line feed when the data ends in
    // something other than a line feed and carriage returns.
    std::size_t end = raw[f].size();
    while (end > 0 && raw[f][end - 1] == '\r') --end;
    // Trailing carriage returns were skipped above, so "a\r" counts as unterminated, while "a\n\r"
    // does not and sets cr_tail instead.
    unterminated[f] = end > 0 && raw[f][end - 1] != '\n' && count(f) > 0;
    last_record_line[f] = count(f) ? line_of(f, count(f) - 1) : 0;
    // Carriage returns after the last line feed make a line of the file
    // without records.
    cr_tail[f] = end < raw[f].size() && (end == 0 || raw[f][end - 1] == '\n');
  }
}

void Translator::run(const TDiff& diff) {
  for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec)) {
    equal_region(rec->before1, rec->before2);
    std::size_t end[2] = {first_after(0, rec->after1 - 1), first_after(1, rec->after2 - 1)};
    const DiffRec* following = diff.Next(rec);
    const LineMap::Position limit[2] = {following ? following->before1 : kPastEveryRecord,
                                        following ? following->before2 : kPastEveryRecord};
    for (int f = 0; f < 2; ++f) {
      pass_blank_head(f, end[f], end[1 - f] > next[1 - f]);
      if (end[f] == next[f]) pass_blank_rest_of_line(f, limit[f]);
      // Passing the blank rest of a line can carry next beyond the block's end; without the
      // maximum the unit's range would run backwards.
      end[f] = std::max(end[f], next[f]);
    }
    add({{next[0], next[1]}, {end[0], end[1]}, true});
    next[0] = end[0];
    next[1] = end[1];
  }
  equal_region(kPastEveryRecord, kPastEveryRecord);
  finish();
}

}  // namespace hunk_translation

namespace {

using hunk_translation::Translator;

class Collected : public HunkSink {
 public:
  void put(const Hunk& hunk) override { hunks.push_back(hunk); }
  std::vector<Hunk> hunks;
};

}  // namespace

void translate_records(const TDiff& diff, const RecordTrace& trace1, const RecordTrace& trace2, const LineMap& map1,
                       const LineMap& map2, HunkSink& sink) {
  Translator(trace1, trace2, map1, map2, sink).run(diff);
}

std::vector<Hunk> translate_records(const TDiff& diff, const RecordTrace& trace1, const RecordTrace& trace2,
                                    const LineMap& map1, const LineMap& map2) {
  Collected collected;
  translate_records(diff, trace1, trace2, map1, map2, collected);
  // hunks is a member of a local object, so a plain return would copy the vector.
  return std::move(collected.hunks);
}
