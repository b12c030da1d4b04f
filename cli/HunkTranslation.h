// The translator's parts, shared by the files that hold its steps:
// cli/HunkTranslator.cpp (the walk over the engine's records),
// cli/HunkUnits.cpp (records into units), cli/HunkGroups.cpp (units into
// groups) and cli/HunkEmit.cpp (groups into hunks). Not for use outside
// those files.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/Hunk.h"
#include "cli/HunkSink.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"
#include "engine/TDiff.h"

namespace hunk_translation {

// How records become hunks.
//
// The engine compares records, not lines: a line of 254 characters or more
// is several records, and a form feed begins a new page. Its blocks are
// runs of records, while a hunk must begin and end at whole lines of both
// files. The translator gets from one to the other in three steps, walking
// both files at once, in file order, in one pass.
//
// Units. The records are cut into units, each a stretch of records per side
// that goes together (struct Unit): an engine block, which is changed; one
// pair of records that the engine matched outside the blocks; or one blank
// record outside the blocks, which the engine passes over, on one side
// only. Blank records at a block's edge that share a line with what lies
// outside the block are moved outside it (pass_blank_head,
// pass_blank_rest_of_line), so that the hunk need not take that line in.
//
// Groups. A unit takes in the lines its records lie in; a side without
// records takes in the line it splits, if it splits one, so that no hunk
// ever cuts a line (touches). Units that take in a common line must end in
// the same hunk: a unit joins the group that already holds one of its
// lines, and every group after that one merges into it, so that groups stay
// runs of consecutive units that share no line with their neighbours (add,
// merge_down_to). A group is changed when one of its units is. Only the
// latest group with lines on a side can still share a line with a unit to
// come, and only while the next record of that side lies in the same line
// (still_open); every group before the oldest such holder is finished
// (emit_finished), and the others stay open. So a run of lines that only
// one file has, such as blank lines after the last difference, keeps no
// groups behind it.
//
// Hunks. A finished group that is changed becomes one hunk: per side, its
// lines and their bytes, or, where it has none, the place before which the
// other side's lines go (emit). An unchanged group gives nothing. Replacing
// each hunk's lines of file 1 by its lines of file 2 turns file 1 into
// file 2.
//
// Two rules keep a file's last line last. A hunk that brings in file 2's
// last line without a line feed takes the rest of file 1 with it
// (absorbing), and that hunk also takes file 1's carriage returns after its
// last line feed (takes_cr_tail); a hunk that adds lines after file 1's last
// line without a line feed takes that line in (finish).
//
// Speed: where every record is a line of its own, a stretch of matched
// pairs is a row of unchanged groups of one pair each, of which only the
// first (which closes the groups before it) and the last (which a later
// unit may join) matter; equal_region passes over the rest, which keeps
// long equal stretches from costing a group each.

// A stretch of records taken together: an engine block, one matched pair,
// or one blank record outside the blocks. Per side, the records
// [lo, hi) in file order; an empty side sits before record lo.
struct Unit {
  std::size_t lo[2], hi[2];
  bool changed;
};

class Translator {
 public:
  Translator(const RecordTrace& one, const RecordTrace& two, const LineMap& map1, const LineMap& map2, HunkSink& sink);

  void run(const TDiff& diff);

 private:
  // What a group of units takes in: per side, lines [first, last] when it
  // has any, or else its place before line `place`.
  struct Group {
    bool changed;
    bool has_lines[2];
    std::size_t first[2], last[2];
    std::size_t place[2];
    std::size_t place_offset[2];  // the same place in the data
    // The group's records per side, [first_record, last_record]. They are
    // all the records of its lines: a unit that takes in a line without
    // records of it joins those that hold them.
    bool has_records[2];
    std::size_t first_record[2], last_record[2];
    bool takes_cr_tail;  // also file 1's carriage returns after its last line feed
  };

  std::size_t count(int f) const { return records[f]->size(); }
  std::size_t line_of(int f, std::size_t i) const { return static_cast<std::size_t>(maps[f]->line_of(i)); }
  std::size_t offset_of(int f, std::size_t i) const { return records[f]->offset(i); }
  // The offset just after the line in which offset lies.
  std::size_t line_end(int f, std::size_t offset) const {
    const std::size_t feed = raw[f].find('\n', offset);
    return feed == std::string_view::npos ? raw[f].size() : feed + 1;
  }

  // The first record of side f from next[f] on whose position exceeds limit.
  std::size_t first_after(int f, LineMap::Position limit) const {
    return std::max(next[f], maps[f]->records_through(limit));
  }

  // Whether each of side f's records [i, j) is the only record of its line.
  // Records step on by at most one line each, so it is enough that j - i
  // records cover j - i lines and that neither end shares its line with
  // the record outside.
  bool all_alone(int f, std::size_t i, std::size_t j) const;

  // Moves at past n comparable records of side f and the blank ones among
  // them.
  void pass_comparable(int f, std::size_t& at, std::size_t n) const;
  // The comparable records among side f's records [i, j).
  std::size_t comparable_in(int f, std::size_t i, std::size_t j) const;

  // The records outside the blocks up to the given positions: comparable
  // ones pair up in order, since the engine found them equal one by one;
  // blank ones stand alone.
  void equal_region(LineMap::Position limit1, LineMap::Position limit2);

  // A run of blank records on side f outside the blocks, each alone in its
  // line, is a row of unchanged groups of one record each, like a stretch
  // of lone pairs: after the first, which closes the groups before it, all
  // but the last can be passed over. Leaves at[f] on the last, for the
  // caller to add.
  void pass_blank_run(int f, std::size_t at[2], const std::size_t end[2]);

  // Blank records at the start of a block's side f, in the line of the
  // record before the block, go with what is before, as records outside
  // the blocks: the engine ignores them, and a hunk then need not take in
  // that line. One record stays unless the other side has some.
  void pass_blank_head(int f, std::size_t end, bool other_has_records);

  // A block that is empty on side f sits before record next[f]. Inside a
  // line whose records from there on are all blank, it may as well sit
  // after that line: the blank records go with what is before, as records
  // outside the blocks, and the hunk keeps off a line that both files have,
  // such as a line of 254 characters whose line feed is a record of its
  // own. Only records up to position limit, where the next block starts,
  // may be passed.
  void pass_blank_rest_of_line(int f, LineMap::Position limit);

  // Whether record i of side f is the only record of its line.
  bool alone(int f, std::size_t i) const;

  // The lines of side f that unit u takes in, [first, last]; false when
  // none. An empty side between two pieces of one long line takes in that
  // line, so that a hunk never splits a line.
  bool touches(const Unit& u, int f, std::size_t& first, std::size_t& last) const;

  // Units join the group that already takes in one of their lines, and so
  // does every group after it, so that groups stay runs of consecutive
  // units. Groups are kept open while a later unit could still join them:
  // only the latest group with lines on a side can share a line with a
  // later unit on that side.
  void add(const Unit& u);

  // The same place as an offset into the data: where record k starts, or
  // after the last record's line.
  std::size_t offset_before(int f, std::size_t k) const;

  // Where a side without lines goes: before the line of record k.
  std::size_t place_before(int f, std::size_t k) const;

  // Merges the open groups from position target (relative to base) to the
  // last into one.
  void merge_down_to(std::size_t target);

  // Whether a unit to come can still take in side f's last line taken in:
  // units follow each other, so the next one starts at record frontier[f],
  // and it touches only that record's line or later ones. File 1's
  // unterminated last line stays open for finish().
  bool still_open(int f) const;

  // Gives the groups that no later unit can join to the sink, in order.
  void emit_finished();
  // The hunk of a changed group; nothing for an unchanged one.
  void emit(const Group& g);
  // At the end of the records: the rules for file 1's last line, then the
  // groups still open.
  void finish();

  // Beyond the position of any record.
  static constexpr LineMap::Position kPastEveryRecord = INT64_MAX;

  const RecordTrace* records[2];
  const LineMap* maps[2];
  std::string_view raw[2];
  bool unterminated[2];              // the file's last line with records has no line feed
  bool cr_tail[2];                   // the file ends in carriage returns after a line feed
  std::size_t last_record_line[2];  // the line of the file's last record
  std::size_t next[2] = {0, 0};
  // Open groups; open[i] is group number base + i.
  std::vector<Group> open;
  std::size_t base = 0;
  // Per side: whether any unit took in a line yet, the last such line, and
  // the number of the group that holds it.
  bool seen[2] = {false, false};
  std::size_t last_line[2] = {0, 0};
  std::size_t holder[2] = {0, 0};
  // Per side: where the last unit added ends, so where the next one starts.
  std::size_t frontier[2] = {0, 0};
  bool absorbing = false;
  bool after_lone_pair = false;  // the last unit added was a lone pair
  HunkSink& out;
};

}  // namespace hunk_translation
