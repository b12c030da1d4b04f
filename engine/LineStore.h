// The line store: the two files of one comparison as sequences of line records.
#pragma once

#include <cstdint>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/CopiedOffsets.h"
#include "engine/LineArena.h"
#include "engine/LineRec.h"
#include "engine/RecordStore.h"
#include "engine/TextIndex.h"
#include "engine/TextReader.h"

class LineMap;
struct RecordTrace;

// How far the finder's read-ahead of file 2 got from one mismatch line:
// from and count - 1 records after it, the last of them last, are read.
// Searches with a wider look-ahead from the same line go on from there.
struct ReadAhead {
  LineRec* from = nullptr;
  LineRec* last = nullptr;
  Position count = 0;
  // Whether a search from this line went on through the pair index: the
  // wider ones start there.
  bool by_pairs = false;
  // How many lines of file 1 a search from this line tried in vain with the
  // whole of file 2 read before it began: a wider one, whose candidates
  // are the same, need not try them again.
  Position tried_with_all_read = 0;
};

// One module-level instance holds the store of the comparison that is
// running; its tables are indexed by file number, 1 and 2 (index 0 unused).
// The comparison run sets it up (setup_line_store) after opening both files
// and ends it with release_all_lines.
//
// Invariants while a comparison runs:
// - file f's records are records[f], in reading order; records are only
//   added at its end;
// - a record is in its bucket exactly when is_skippable was false for it
//   when it was read; buckets list records in file order;
// - 1 <= line <= page_length.
struct LineStore {
  // Null (before the file's first record) or a record of file f:
  // next_line(f) returns the record after it.
  LineRec* cursor[3] = {};
  // Line number the next new record gets unless a new page starts first.
  Position line_count[3] = {1, 1, 1};
  Position page_count[3] = {1, 1, 1};
  TextReader stream[3];
  // Every record of file f, owned.
  RecordStore records[3];
  // Per hash value and file: the numbers of the file's comparable records
  // with that hash, in file order. The finder searches only file 2's, so
  // file 1's are filled only once asked for (bucket_of), from the records
  // read so far.
  std::vector<std::uint32_t> buckets[256][3];
  bool bucketing[3] = {};
  // Per hash value and file: how many entries of the bucket are known to
  // lie before position finger_position, so that a search from a later
  // position need not walk the bucket from its start again. It changes no
  // result.
  std::size_t bucket_finger[256][3] = {};
  Position finger_position[256][3] = {};
  // Each file's comparable records keyed by their own wide hash and that of
  // the next comparable record after them, between use_pair_index and
  // end_pair_index: every comparable record from position paired_from up to
  // (not including) pair_tail, the last comparable record it has seen. A
  // search whose candidates keep failing on the line after the candidate
  // finds through it the only ones that can pass.
  TextIndex same_pair[3];
  bool pairing[3] = {};      // records read join it
  bool paired[3] = {};       // it holds records
  Position paired_from[3] = {};
  LineRec* pair_tail[3] = {};
  // The last comparable record read of each file; null when none.
  LineRec* last_comparable[3] = {};
  // Per file, the runs of at least kBlankRunJump skippable records that a
  // comparable record has closed, as record numbers [first, end), in file
  // order; and the number of the first record of the skippable records at
  // the end of what has been read (kNoBlankRun when the last one read is
  // comparable). next_comparable_line passes such a run at once.
  std::vector<std::pair<std::size_t, std::size_t>> blank_runs[3];
  std::size_t open_blank_from[3] = {};
  ReadAhead read_ahead;
  // Per file, for the records whose text was copied without its carriage
  // returns: the record's number and where its bytes start in the data.
  CopiedOffsets copied_offsets[3];
  // When set, receives each record's position and line as it is read. Not owned.
  LineMap* line_map[3] = {};
  // Owns the texts copied without their carriage returns.
  LineArena arena;
};

extern LineStore line_store;

// Empties the chains, cursors and buckets. The run calls it after opening
// both files; line_count and page_count are reset before opening.
void setup_line_store();

// File f's bucket for hash: the numbers of its comparable records with
// that hash read so far, in file order.
const std::vector<std::uint32_t>& bucket_of(int f, std::uint8_t hash);

// The record before rec in file f, or null for the file's first.
inline LineRec* previous_record(int f, const LineRec* rec) { return line_store.records[f].previous(rec); }

// Skippable records that next_comparable_line passes one by one before it
// looks up the run they belong to: runs of one to three blank lines, the
// common case, are walked, and only longer ones are recorded (16 bytes
// each), so that a walk over a longer run costs a few steps and a search.
constexpr std::size_t kBlankRunJump = 4;
constexpr std::size_t kNoBlankRun = SIZE_MAX;

// Moves cursor[f] one record forward and returns that record, reading the
// file's next line when the cursor is on the last record read. At the end of
// the file returns null and leaves the cursor where it was. Running out of
// memory ends the run through report_out_of_memory.
LineRec* next_line(int f);

// Takes next_line(f) until it returns a comparable record or null, and
// returns that. The records passed and the cursor are those of that loop,
// but a run of skippable records already read is passed with one lookup
// once kBlankRunJump of them have been walked, so that walking over it
// again (as every search from before it does) costs no more than a
// logarithm of the runs.
LineRec* next_comparable_line(int f);

// rec is null or a record of file f's chain. Sets cursor[f] so that the next
// next_line(f) returns rec (the file's first record when rec is null). Reads
// nothing and changes no record.
void reposition(int f, LineRec* rec);

// Whether the record takes no part in matching: header or footer zone, or a
// blank line (only spaces and tabs) unless blank lines are significant. A
// null rec is not skippable.
bool is_skippable(const LineRec* rec);

// Whether two records match: same hash and the same text, a-z folded to
// upper case unless case is significant. False when either is null.
bool lines_equal(const LineRec* a, const LineRec* b);

// Computes rec->hash (and rec->wide_hash) from rec->text.
void line_hash(LineRec* rec);

// Marks a record of file f as finished with: later searches of file f
// start after it. Every record stays in its chains until release_all_lines;
// a comparable one becomes its bucket's finger, if it lies beyond it, which
// changes no result.
void discard_line(int f, LineRec* rec);

// Releases every record of both files. The cursors then refer to released
// records until the next setup_line_store.
void release_all_lines();

// Hands file f's records over to trace, with where each one's bytes start
// in the data, before release_all_lines; their texts are not kept.
void keep_records(int f, RecordTrace& trace);

// (page - 1) * page_length + line; 0 for a null record.
inline Position line_position(const LineRec* rec) { return rec ? rec->position : 0; }
// The record's line number within its page, 1..page_length, and its page
// number, from 1.
int record_line(const LineRec* rec);
Position record_page(const LineRec* rec);
// The position of line within page: (page - 1) * page_length + line.
Position position_of(Position page, Position line);

// Candidates for a match with rec among file f's records from position on,
// in file order: the records of rec's bucket, or, through the pair
// index (first_pair_candidate_from), those of them whose next comparable
// record can equal a given one. Records that join the chains later are
// found as the walk reaches them. Calls with non-decreasing positions are
// cheap.
struct CandidateWalk {
  LineRec* current;
  TextIndex* by_pair;     // the index walked, or null for the bucket
  std::uint32_t entry;    // by pair: current's entry
  int file;               // by bucket: the file, hash and current's index
  std::uint8_t hash;
  std::size_t index;
};
CandidateWalk first_candidate_from(int f, const LineRec* rec, Position position);
// Candidates for a match with rec whose next comparable record can equal
// after, the next comparable record of rec's own file, among file f's
// records from position on, in file order, through the pair index; position
// is at least paired_from[f]. These are all the records that can equal rec
// and be followed by a record that equals after, except the last
// comparable record read (last_comparable[f]), whose next one is not known
// yet, and the records read after it.
CandidateWalk first_pair_candidate_from(int f, const LineRec* rec, const LineRec* after, Position position);
// Starts fetching from memory what first_pair_candidate_from(f, rec, after,
// ...) reads first. Changes nothing.
inline void prefetch_pair_candidates(int f, const LineRec* rec, const LineRec* after) {
  line_store.same_pair[f].prefetch(rec, after);
}
// The candidates of file f's bucket for hash from its last entry on, which
// is last_comparable[f] when that has the hash; records that join the
// bucket later are found as the walk reaches them.
CandidateWalk candidates_from_last(int f, std::uint8_t hash);
inline void next_candidate(CandidateWalk& walk) {
  if (!walk.by_pair) {
    const std::vector<std::uint32_t>& bucket = line_store.buckets[walk.hash][walk.file];
    walk.current = ++walk.index < bucket.size() ? line_store.records[walk.file].at(bucket[walk.index]) : nullptr;
    return;
  }
  walk.entry = walk.by_pair->following(walk.entry);
  walk.current = walk.entry ? walk.by_pair->record(walk.entry) : nullptr;
}

// Makes file f's pair index hold its comparable records read so far from
// rec (a record of file f) on, and lets the records read afterwards join
// it until end_pair_index. An index that already holds the records from rec
// on takes in only those read since; otherwise it starts again from rec, so
// that it holds no more than the searches need.
void use_pair_index(int f, LineRec* rec);
// Records read from now on no longer join file f's pair index, which keeps
// what it holds.
void end_pair_index(int f);
