#include "engine/LineStore.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>

#include "engine/CompareSettings.h"
#include "engine/EngineMessages.h"
#include "engine/LineHashing.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"

CompareSettings compare_settings;
LineStore line_store;

namespace {

inline unsigned char fold(unsigned char c) {
  // Only a-z fold; bytes from 0x80 up stay as they are.
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

bool texts_equal_folded(const char* a, const char* b, int length) {
  if (std::memcmp(a, b, length) == 0) return true;
  for (int i = 0; i < length; ++i)
    if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void setup_line_store() {
  LineStore& s = line_store;
  for (int f = 1; f <= 2; ++f) {
    s.cursor[f] = nullptr;
    s.records[f].release();
    for (int h = 0; h < 256; ++h) {
      std::vector<std::uint32_t>().swap(s.buckets[h][f]);
      s.bucket_finger[h][f] = 0;
      s.finger_position[h][f] = 0;
    }
    s.copied_offsets[f].clear();
    s.bucketing[f] = f == 2;
    s.same_pair[f].clear();
    s.pairing[f] = s.paired[f] = false;
    s.pair_tail[f] = nullptr;
    s.last_comparable[f] = nullptr;
    std::vector<std::pair<std::size_t, std::size_t>>().swap(s.blank_runs[f]);
    s.open_blank_from[f] = kNoBlankRun;
  }
  s.read_ahead = ReadAhead();
}

namespace {

void add_to_bucket(int f, const LineRec* rec, std::size_t index) {
  std::vector<std::uint32_t>& bucket = line_store.buckets[rec->hash][f];
  // Grown by half, not doubled: the buckets hold most records of a file.
  if (bucket.size() == bucket.capacity()) bucket.reserve(bucket.capacity() + bucket.capacity() / 2 + 16);
  bucket.push_back(static_cast<std::uint32_t>(index));
}

void fill_buckets(int f) {
  LineStore& s = line_store;
  if (s.bucketing[f]) return;
  for (std::size_t i = 0; i < s.records[f].size(); ++i) {
    const LineRec* rec = s.records[f].at(i);
    if (!rec->skippable) add_to_bucket(f, rec, i);
  }
  s.bucketing[f] = true;
}

// Moves finger, the number of the bucket's first entries known to lie
// before some position, on to the first entry at or after target, by
// steps that double and then halve: searches and discarded lines move it
// on by a few entries at a time, but after a long difference by many.
void advance_finger(int f, std::uint8_t hash, std::size_t& finger, Position target) {
  const std::vector<std::uint32_t>& bucket = line_store.buckets[hash][f];
  const RecordStore& records = line_store.records[f];
  auto before = [&](std::size_t i) { return records.at(bucket[i])->position < target; };
  if (finger >= bucket.size() || !before(finger)) return;
  std::size_t lo = finger, hi = finger + 1;  // before(lo); hi: not yet known
  for (std::size_t step = 1; hi < bucket.size() && before(hi); step *= 2) {
    lo = hi;
    hi = lo + step;
  }
  if (hi > bucket.size()) hi = bucket.size();
  while (hi - lo > 1) {  // before(lo), and hi is the size or !before(hi)
    const std::size_t mid = lo + (hi - lo) / 2;
    if (before(mid))
      lo = mid;
    else
      hi = mid;
  }
  finger = hi;
}

}  // namespace

void line_hash(LineRec* rec) {
  const bool fold_case = !compare_settings.case_significant;
  LineHashing h;
  const char* p = rec->text;
  // Texts may be read a word past their end (FileData::kReadPastEnd); the
  // bytes beyond it are masked off.
  for (std::size_t left = rec->length; left > 0; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (left < 8) {
      word &= (1ull << (8 * left)) - 1;
      left = 0;
    } else {
      left -= 8;
    }
    h.add(word, fold_case);
  }
  rec->hash = h.hash();
  rec->wide_hash = h.wide_hash(rec->length);
}

namespace {
// Only spaces and tabs before a line feed or the end of the text, where its
// NUL was. Past the first character, eight at a time: indentation puts
// runs of spaces at the start of most lines of code. The text may be read a
// word past its end (FileData::kReadPastEnd); those bytes are masked off.
bool blank_text(const char* text, int length) {
  if (length == 0) return true;
  if (text[0] != ' ' && text[0] != '\t') return text[0] == '\n';
  for (int i = 1; i < length; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text + i, 8);
    std::uint64_t others = LineHashing::bytes_other_than(word, ' ') & LineHashing::bytes_other_than(word, '\t');
    if (length - i < 8) others &= (1ull << (8 * (length - i))) - 1;
    if (others) return text[i + __builtin_ctzll(others) / 8] == '\n';
  }
  return true;
}
}  // namespace

bool is_skippable(const LineRec* rec) {
  if (!rec) return false;
  const CompareSettings& cs = compare_settings;
  if (cs.header_lines > 0 || cs.footer_lines > 0) {
    const int line = record_line(rec);
    if (line <= cs.header_lines) return true;
    if (line > cs.page_length - cs.footer_lines) return true;
  }
  if (cs.blank_lines_significant) return false;
  return rec->blank;
}

bool lines_equal(const LineRec* a, const LineRec* b) {
  if (!a || !b) return false;
  if (a->hash != b->hash) return false;
  if (a->wide_hash != b->wide_hash || a->length != b->length) return false;
  if (compare_settings.case_significant) return std::memcmp(a->text, b->text, a->length) == 0;
  return texts_equal_folded(a->text, b->text, a->length);
}

Position position_of(Position page, Position line) { return (page - 1) * compare_settings.page_length + line; }

int record_line(const LineRec* rec) { return static_cast<int>((rec->position - 1) % compare_settings.page_length) + 1; }

Position record_page(const LineRec* rec) { return (rec->position - 1) / compare_settings.page_length + 1; }

namespace {

/*
 * A record read with carriage returns keeps its text without them, so that
 * a line ended by CR LF compares equal to the same line ended by LF. The
 * copy lives in the store's own memory. Texts are read a word at a time,
 * masked: the word past this one's end is zeros until the next copy takes
 * their place, its own text, so the copies lie end to end and only the last
 * one keeps its zeros.
 */
const char* text_without_crs(int f, const TextReader::Record& read, std::size_t index) {
  LineStore& s = line_store;
  char* copy = static_cast<char*>(s.arena.allocate(read.chars + FileData::kReadPastEnd, 1));
  int n = 0;
  for (int i = 0; i < read.span; ++i)
    if (read.bytes[i] != '\r') copy[n++] = read.bytes[i];
  assert(n == read.chars);
  std::memset(copy + n, 0, FileData::kReadPastEnd);
  s.arena.give_back(FileData::kReadPastEnd);
  s.copied_offsets[f].add(index, read.offset);
  return copy;
}

// The hashes of a record's text. The reader hashed the bytes while scanning
// them; a text it did not hand over as it scanned it (copied without its
// carriage returns, or cut at a NUL) is hashed again.
void hash_text(LineRec& hashed, const TextReader::Record& read) {
  if (read.has_cr || read.has_nul) {
    line_hash(&hashed);
    return;
  }
  hashed.hash = read.hashing.hash();
  hashed.wide_hash = read.hashing.wide_hash(hashed.length);
#ifndef NDEBUG
  LineRec check = hashed;
  line_hash(&check);
  assert(check.hash == hashed.hash && check.wide_hash == hashed.wide_hash);
#endif
}

// The position of file f's next record: a form feed at its start or a full
// page before it starts a new page.
Position next_position(int f, const char* text, std::uint8_t length) {
  LineStore& s = line_store;
  if ((length > 0 && text[0] == '\f') || s.line_count[f] > compare_settings.page_length) {
    ++s.page_count[f];
    s.line_count[f] = 1;
  }
  return position_of(s.page_count[f], s.line_count[f]++);
}

/*
 * A new record joins what the searches walk. A run of blank lines long
 * enough to be worth a jump is noted once it ends, so that walks over
 * comparable lines pass it with one lookup; a comparable record joins file
 * f's buckets and pair index while they are kept, and becomes the last
 * comparable one.
 */
void index_record(int f, LineRec* rec, std::size_t index) {
  LineStore& s = line_store;
  std::size_t& blank_from = s.open_blank_from[f];
  if (rec->skippable) {
    if (blank_from == kNoBlankRun) blank_from = index;
  } else if (blank_from != kNoBlankRun) {
    if (index - blank_from >= kBlankRunJump) s.blank_runs[f].push_back({blank_from, index});
    blank_from = kNoBlankRun;
  }
  if (rec->skippable) return;
  if (s.bucketing[f]) add_to_bucket(f, rec, index);
  LineRec* const before = s.last_comparable[f];
  if (s.pairing[f]) {
    if (before) s.same_pair[f].add(before, rec);
    s.pair_tail[f] = rec;
  }
  s.last_comparable[f] = rec;
}

}  // namespace

/*
 * The next record of file f: one read already, or else one read from the
 * file now. A new record is built in locals and written once (constructing
 * it first and filling it in afterwards stored most of its fields twice):
 * its text, cut at a NUL; its hashes; its position; then it joins the
 * indexes and the line map.
 */
LineRec* next_line(int f) {
  assert(f == 1 || f == 2);
  LineStore& s = line_store;
  LineRec* at = s.cursor[f];
  RecordStore& records = s.records[f];
  if (LineRec* following = at ? records.following(at) : records.first()) {
    s.cursor[f] = following;
    return following;
  }
  TextReader::Record read;
  const bool fold_case = !compare_settings.case_significant;
  if (!s.stream[f].next_record(read, fold_case)) return nullptr;  // end of file: nothing changes

  // Bucket entries number records in 32 bits; so many records would not fit
  // in memory anyway.
  if (records.size() >= UINT32_MAX) report_out_of_memory();
  const std::size_t index = records.size();
  void* const memory = records.append();
  const char* const text = read.has_cr ? text_without_crs(f, read, index) : read.bytes;
  const void* nul = read.has_nul ? std::memchr(text, '\0', read.chars) : nullptr;  // a NUL ends the text
  const auto length = static_cast<std::uint8_t>(nul ? static_cast<const char*>(nul) - text : read.chars);

  LineRec hashed;
  hashed.text = text;
  hashed.length = length;
  hash_text(hashed, read);

  LineRec* const rec = new (memory) LineRec{
      next_position(f, text, length), text, hashed.wide_hash, hashed.hash, length, blank_text(text, length), false,
  };
  records.appended();
  assert(record_line(rec) == s.line_count[f] - 1 && record_page(rec) == s.page_count[f]);
  s.cursor[f] = rec;

  rec->skippable = is_skippable(rec);
  index_record(f, rec, index);
  if (LineMap* map = s.line_map[f]) map->add(rec->position, read.line, read.chars == 1 && text[0] == '\n');
  return rec;
}

namespace {
// rec is a skippable record of file f: puts the cursor on the last
// skippable record of the run that holds rec, or on the last record read
// when the run goes on to there. Records outside the recorded runs are
// left to the caller's walk.
void pass_blank_run(int f, const LineRec* rec) {
  LineStore& s = line_store;
  const std::size_t i = RecordStore::index_of(rec);
  if (s.open_blank_from[f] != kNoBlankRun && i >= s.open_blank_from[f]) {
    s.cursor[f] = s.records[f].back();
    return;
  }
  const auto& runs = s.blank_runs[f];
  auto after = std::upper_bound(runs.begin(), runs.end(), i,
                                [](std::size_t k, const std::pair<std::size_t, std::size_t>& r) { return k < r.first; });
  if (after == runs.begin()) return;
  const std::size_t end = (after - 1)->second;
  if (i < end) s.cursor[f] = s.records[f].at(end - 1);
}
}  // namespace

LineRec* next_comparable_line(int f) {
  LineRec* rec = next_line(f);
  // A record's skippable is is_skippable when it was read, and the settings
  // stay as they are for the run.
  for (std::size_t walked = 0; rec && rec->skippable; rec = next_line(f)) {
    assert(is_skippable(rec));
    if (++walked == kBlankRunJump) pass_blank_run(f, rec);
  }
  assert(!is_skippable(rec));
  return rec;
}

void reposition(int f, LineRec* rec) {
  assert(f == 1 || f == 2);
  // The record before rec is the one the cursor must rest on; the walk from
  // the head that would find it gives the same cursor.
  line_store.cursor[f] = rec ? previous_record(f, rec) : nullptr;
}

void discard_line(int f, LineRec* rec) {
  // The finder discards the lines it has passed, most of them in runs of
  // matching lines. Moving the fingers along with it means that a search
  // after such a run starts next to its position; otherwise it walked the
  // bucket on from an older finger, a cache miss per entry, which took a
  // tenth of a typical comparison. Any finger before the search position
  // leads to the same entries.
  if (!rec || is_skippable(rec) || !line_store.bucketing[f]) return;  // in no bucket
  const Position position = line_position(rec);
  Position& finger_position = line_store.finger_position[rec->hash][f];
  if (finger_position > position) return;  // the finger may be further on already
  advance_finger(f, rec->hash, line_store.bucket_finger[rec->hash][f], position + 1);
  finger_position = position + 1;
}

void release_all_lines() {
  LineStore& s = line_store;
  s.arena.release();
  for (int f = 1; f <= 2; ++f) {
    s.records[f].release();
    for (int h = 0; h < 256; ++h) std::vector<std::uint32_t>().swap(s.buckets[h][f]);
    s.copied_offsets[f].clear();
    std::vector<std::pair<std::size_t, std::size_t>>().swap(s.blank_runs[f]);
    s.same_pair[f].clear();
  }
}

void keep_records(int f, RecordTrace& trace) {
  trace.records = std::move(line_store.records[f]);
  trace.copied_offsets = std::move(line_store.copied_offsets[f]);
}

const std::vector<std::uint32_t>& bucket_of(int f, std::uint8_t hash) {
  fill_buckets(f);
  return line_store.buckets[hash][f];
}

CandidateWalk first_candidate_from(int f, const LineRec* rec, Position position) {
  LineStore& s = line_store;
  fill_buckets(f);
  const std::uint8_t hash = rec->hash;
  std::size_t& finger = s.bucket_finger[hash][f];
  if (position < s.finger_position[hash][f]) finger = 0;  // an earlier search: start over
  advance_finger(f, hash, finger, position);
  s.finger_position[hash][f] = position;
  const std::vector<std::uint32_t>& bucket = s.buckets[hash][f];
  return {finger < bucket.size() ? s.records[f].at(bucket[finger]) : nullptr, nullptr, 0, f, hash, finger};
}

CandidateWalk candidates_from_last(int f, std::uint8_t hash) {
  const std::vector<std::uint32_t>& bucket = bucket_of(f, hash);
  if (bucket.empty()) return {nullptr, nullptr, 0, f, hash, 0};
  return {line_store.records[f].at(bucket.back()), nullptr, 0, f, hash, bucket.size() - 1};
}

CandidateWalk first_pair_candidate_from(int f, const LineRec* rec, const LineRec* after, Position position) {
  LineStore& s = line_store;
  assert(s.pairing[f] && position >= s.paired_from[f]);
  TextIndex& index = s.same_pair[f];
  const std::uint32_t entry = index.first_from(rec, after, position);
  return {entry ? index.record(entry) : nullptr, &index, entry, f, 0, 0};
}

void use_pair_index(int f, LineRec* rec) {
  LineStore& s = line_store;
  if (s.pairing[f]) return;
  const Position from = line_position(rec);
  LineRec* before = nullptr;
  if (s.paired[f] && s.pair_tail[f] && from >= s.paired_from[f] && from <= line_position(s.pair_tail[f])) {
    // It holds every record from rec on up to its tail: add those after it.
    before = s.pair_tail[f];
    rec = s.records[f].following(before);
  } else {
    s.same_pair[f].clear(&s.records[f]);
    s.paired_from[f] = from;
  }
  for (; rec; rec = s.records[f].following(rec)) {
    if (is_skippable(rec)) continue;
    if (before) s.same_pair[f].add(before, rec);
    before = rec;
  }
  s.pair_tail[f] = before;
  s.pairing[f] = s.paired[f] = true;
}

void end_pair_index(int f) { line_store.pairing[f] = false; }
