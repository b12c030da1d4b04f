#include "engine/LineStore.h"

#include <cassert>
#include <cstring>
#include <new>

#include "engine/CompareSettings.h"
#include "engine/RecordTrace.h"

CompareSettings compare_settings;
LineStore line_store;

namespace {

inline unsigned char fold(unsigned char c) {
  // Only a-z fold; bytes from 0x80 up stay as they are.
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

bool texts_equal_folded(const char* a, const char* b, int length) {
  for (int i = 0; i < length; ++i)
    if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void setup_line_store() {
  LineStore& s = line_store;
  for (int f = 1; f <= 2; ++f) {
    s.chain_head[f].prev = s.chain_head[f].next = s.chain_head[f].bucket_next = nullptr;
    s.cursor[f] = &s.chain_head[f];
    for (int h = 0; h < 256; ++h) s.buckets[h][f] = s.bucket_tail[h][f] = nullptr;
    s.same_text[f].clear();
  }
}

void line_hash(LineRec* rec) {
  const bool fold_case = !compare_settings.case_significant;
  std::uint8_t hash = 0;
  std::uint32_t wide = 2166136261u;  // FNV-1a offset basis
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(rec->text); *p; ++p) {
    const unsigned char c = fold_case ? fold(*p) : *p;
    hash ^= c;
    wide = (wide ^ c) * 16777619u;  // FNV-1a prime
  }
  rec->hash = hash;
  rec->wide_hash = wide;
}

bool is_skippable(const LineRec* rec) {
  if (!rec) return false;
  const CompareSettings& cs = compare_settings;
  if (rec->line <= cs.header_lines) return true;
  if (rec->line > cs.page_length - cs.footer_lines) return true;
  if (cs.blank_lines_significant) return false;
  // text always ends in a NUL within its 255 bytes, so the scan ends.
  for (const char* p = rec->text;; ++p) {
    if (*p == '\0' || *p == '\n') return true;
    if (*p != ' ' && *p != '\t') return false;
  }
}

bool lines_equal(const LineRec* a, const LineRec* b) {
  if (!a || !b) return false;
  if (a->hash != b->hash) return false;
  if (a->wide_hash != b->wide_hash || a->length != b->length) return false;
  if (compare_settings.case_significant) return std::memcmp(a->text, b->text, a->length) == 0;
  return texts_equal_folded(a->text, b->text, a->length);
}

int line_position(const LineRec* rec) {
  if (!rec) return 0;
  return (rec->page - 1) * compare_settings.page_length + rec->line;
}

LineRec* next_line(int f) {
  assert(f == 1 || f == 2);
  LineStore& s = line_store;
  LineRec* at = s.cursor[f];
  if (at->next) {
    s.cursor[f] = at->next;
    return at->next;
  }
  char text[TextReader::kMaxRecordChars + 1];
  const int got = s.stream[f].read_record(text);
  if (got == 0) return nullptr;  // end of file: nothing changes

  const int length = static_cast<int>(std::strlen(text));  // a NUL ends the text
  void* memory = s.arena.allocate(sizeof(LineRec) + length + 1);
  LineRec* rec = new (memory) LineRec;
  char* stored = reinterpret_cast<char*>(rec + 1);
  std::memcpy(stored, text, length + 1);
  rec->text = stored;
  rec->length = length;

  rec->prev = at == &s.chain_head[f] ? nullptr : at;
  at->next = rec;
  s.cursor[f] = rec;
  line_hash(rec);

  if (text[0] == '\f' || s.line_count[f] > compare_settings.page_length) {
    ++s.page_count[f];
    s.line_count[f] = 1;
  }
  rec->line = s.line_count[f]++;
  rec->page = s.page_count[f];
  assert(rec->line >= 1 && rec->line <= compare_settings.page_length);

  const bool skippable = is_skippable(rec);
  if (!skippable) {
    LineRec*& tail = s.bucket_tail[rec->hash][f];
    if (tail)
      tail->bucket_next = rec;
    else
      s.buckets[rec->hash][f] = rec;
    tail = rec;
    // Only file 2's chains are ever searched.
    if (f == 2) s.same_text[f].add(rec);
  }
  if (RecordTrace* trace = s.trace[f])
    trace->records.push_back({line_position(rec), static_cast<int>(s.stream[f].record_line()), skippable});
  return rec;
}

void reposition(int f, LineRec* rec) {
  assert(f == 1 || f == 2);
  LineStore& s = line_store;
  // rec.prev is the record the cursor must rest on; the walk from the head
  // that would find it gives the same cursor.
  assert(!rec || (rec->prev ? rec->prev->next == rec : s.chain_head[f].next == rec));
  s.cursor[f] = (rec && rec->prev) ? rec->prev : &s.chain_head[f];
}

void discard_line(int, LineRec*) {}

void release_all_lines() {
  line_store.arena.release();
  for (int f = 1; f <= 2; ++f) line_store.same_text[f].clear();
}

LineRec* first_candidate_from(int f, const LineRec* rec, int position) {
  return line_store.same_text[f].first_from(rec->wide_hash, position);
}
