// The line store: the two files of one comparison as chains of line records.
#pragma once

#include <cstdint>

#include "engine/LineArena.h"
#include "engine/LineRec.h"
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
};

// One module-level instance holds the store of the comparison that is
// running; its tables are indexed by file number, 1 and 2 (index 0 unused).
// The comparison run sets it up (setup_line_store) after opening both files
// and ends it with release_all_lines.
//
// Invariants while a comparison runs:
// - file f's records form one chain from chain_head[f].next along next, in
//   reading order; records are only added at its end;
// - every record's prev is its predecessor, or null for the file's first;
// - a record is in its bucket chain exactly when is_skippable was false for
//   it when it was read; bucket chains are in file order;
// - 1 <= line <= page_length.
struct LineStore {
  // Holds no line; its next is the file's first record.
  LineRec chain_head[3];
  // chain_head[f] or a record of file f: next_line(f) returns the record after it.
  LineRec* cursor[3] = {};
  // Line number the next new record gets unless a new page starts first.
  Position line_count[3] = {1, 1, 1};
  Position page_count[3] = {1, 1, 1};
  TextReader stream[3];
  // Per hash value and file: the first and last record of its bucket chain.
  LineRec* buckets[256][3] = {};
  LineRec* bucket_tail[256][3] = {};
  // Per hash value and file: the last entry known to lie before position
  // finger_position, so that a search from a later position need not walk
  // the chain from its head again. It changes no result.
  LineRec* bucket_finger[256][3] = {};
  Position finger_position[256][3] = {};
  // Each file's comparable records by wide hash, once use_text_index has
  // started it: the finder's fast way, for wide searches, to the records of
  // a bucket chain that can equal a given one. It holds every comparable
  // record read from position indexed_from on.
  TextIndex same_text[3];
  bool indexing[3] = {};
  Position indexed_from[3] = {};
  // Each file's comparable records keyed by their own wide hash and that of
  // the next comparable record after them, once use_pair_index has started
  // it: it holds every comparable record from position paired_from on whose
  // next comparable record has been read. A search whose candidates keep
  // failing on the line after the candidate finds through it the only ones
  // that can pass.
  TextIndex same_pair[3];
  bool pairing[3] = {};
  Position paired_from[3] = {};
  // The last comparable record read of each file; null when none.
  LineRec* last_comparable[3] = {};
  // Run checks of equal candidate pairs that failed in this comparison.
  long failed_run_checks = 0;
  ReadAhead read_ahead;
  // When set, receives each record of the file as it is read. Not owned.
  RecordTrace* trace[3] = {};
  // When set, receives each record's position and line as it is read. Not owned.
  LineMap* line_map[3] = {};
  // Owns every record of both files.
  LineArena arena;
};

extern LineStore line_store;

// Empties the chains, cursors and buckets. The run calls it after opening
// both files; line_count and page_count are reset before opening.
void setup_line_store();

// Moves cursor[f] one record forward and returns that record, reading the
// file's next line when the cursor is on the last record read. At the end of
// the file returns null and leaves the cursor where it was. Running out of
// memory ends the program with "\nError: Out of Memory" and exit status 2.
LineRec* next_line(int f);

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

// Releases every record of both files. The heads, cursors and buckets then
// refer to released records until the next setup_line_store.
void release_all_lines();

// (page - 1) * page_length + line; 0 for a null record.
inline Position line_position(const LineRec* rec) { return rec ? rec->position : 0; }
// The record's line number within its page, 1..page_length, and its page
// number, from 1.
int record_line(const LineRec* rec);
Position record_page(const LineRec* rec);
// The position of line within page: (page - 1) * page_length + line.
Position position_of(Position page, Position line);

// Candidates for a match with rec among file f's records from position on,
// in file order: the records of rec's bucket chain, or, where the text index
// covers position, only those of them with rec's wide hash. Both ways give
// the same records that can equal rec, in the same order; records that join
// the chains later are found as the walk reaches them. Calls with
// non-decreasing positions are cheap.
struct CandidateWalk {
  LineRec* current;
  TextIndex* by_text;     // the index walked, or null for the bucket chain
  std::uint32_t entry;    // by text: current's entry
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
inline void next_candidate(CandidateWalk& walk) {
  if (!walk.by_text) {
    walk.current = walk.current->bucket_next;
    return;
  }
  walk.entry = walk.by_text->following(walk.entry);
  walk.current = walk.entry ? walk.by_text->record(walk.entry) : nullptr;
}

// Starts file f's text index with its comparable records read so far from
// position on; every comparable record read afterwards joins it as well.
void use_text_index(int f, Position position);

// Starts file f's pair index with its comparable records read so far from
// rec (a record of file f) on; the records read afterwards join it as the
// next comparable record after each is read.
void use_pair_index(int f, LineRec* rec);
