/*
 * Computes the blocks in which two texts differ and formats them as a string. A Finder splits both
 * texts into records, then walks the two files in step; at a mismatch, resync looks ahead for a
 * place where they agree again, with a limit that grows until it succeeds or file 1 runs out. The
 * walk and the search share one cursor per file, so code that reads ahead must reposition before
 * the walk resumes.
 */
#include "tests/engine/ReferenceFinder.h"

#include <sstream>

#include "tests/engine/EngineTestSupport.h"

namespace mivra_test {

namespace {

constexpr int kResyncLines = 3;

// Folds ASCII letters only, so bytes such as 0xe4 and 0xc4 stay different.
std::string folded(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The line store of one file: every record worked out in advance by the
// reference reader, but handed out only as the walk reads them, so that
// the buckets hold exactly the lines read so far. A record is its index;
// -1 is null and, as a cursor, the chain's head.
struct File {
  std::vector<ReferenceRecord> records;
  std::vector<std::string> texts;        // folded
  std::vector<unsigned char> hashes;
  std::vector<int> buckets[256];
  int read = 0;
  int cursor = -1;
};

class Finder {
 public:
  Finder(const std::string& bytes1, const std::string& bytes2, ReferenceStats& stats) : stats(stats) {
    const std::string* bytes[2] = {&bytes1, &bytes2};
    for (int f = 0; f < 2; ++f) {
      File& file = files[f];
      file.records = reference_records(*bytes[f]);
      for (const ReferenceRecord& r : file.records) {
        file.texts.push_back(folded(r.text));
        // XOR ignores order, so "ab" and "ba" share a bucket; equal therefore compares the texts
        // as well.
        unsigned char h = 0;
        for (char c : file.texts.back()) h ^= static_cast<unsigned char>(c);
        file.hashes.push_back(h);
      }
    }
  }

  std::vector<ReferenceDiff> run() {
    // Leading pages: none are skipped, but the first record of each file
    // is read and the cursor set back before it.
    for (int f = 0; f < 2; ++f) {
      const int rec = next_line(f);
      if (rec >= 0) reposition(f, rec);
    }
    find_differences();
    return out;
  }

 private:
  // Steps over records already read before taking a new one, so a record enters its bucket once
  // however often the cursor is set back. At the end it returns -1 and leaves the cursor on the
  // last record.
  int next_line(int f) {
    File& file = files[f];
    if (file.cursor + 1 < file.read) return ++file.cursor;
    if (file.read == static_cast<int>(file.records.size())) return -1;
    const int rec = file.read++;
    if (!skippable(f, rec)) file.buckets[file.hashes[rec]].push_back(rec);
    return file.cursor = rec;
  }
  // Sets the cursor one before rec, so the next next_line returns rec itself.
  void reposition(int f, int rec) { files[f].cursor = rec < 0 ? -1 : rec - 1; }
  bool skippable(int f, int rec) const { return rec >= 0 && files[f].records[rec].blank; }
  bool equal(int r1, int r2) const {
    return r1 >= 0 && r2 >= 0 && files[0].hashes[r1] == files[1].hashes[r2] &&
           files[0].texts[r1] == files[1].texts[r2];
  }
  std::int64_t position(int f, int rec) const { return rec < 0 ? 0 : files[f].records[rec].position; }
  int next_comparable(int f) {
    int rec;
    do rec = next_line(f);
    while (skippable(f, rec));
    return rec;
  }
  int read_to_end(int f, int last) {
    for (int rec; (rec = next_line(f)) >= 0;) last = rec;
    return last;
  }

  // Repositioning makes the first reads return c1 and h again. With kResyncLines at 3, that pair
  // is compared twice and the following pair once, and then each file must still have another
  // comparable record, because the break comes before the count. A match that reaches the end of
  // either file too soon does not hold.
  bool run_holds(int c1, int h) {
    reposition(0, c1);
    reposition(1, h);
    int m1 = c1, m2 = h, k = 0;
    while (k < kResyncLines && equal(m1, m2)) {
      m1 = next_comparable(0);
      m2 = next_comparable(1);
      if (m1 < 0 || m2 < 0) break;
      ++k;
    }
    return k == kResyncLines;
  }

  enum { kRanOut = 0, kFound = 1, kNotWithin = 2 };

  // Changes line1 and line2 only on kFound, to the matching pair, or on kRanOut, to the last
  // record of each file. After kNotWithin the caller can retry from the same mismatch with a
  // larger limit.
  int resync(int& line1, int& line2, std::int64_t limit) {
    ++stats.searches;
    if (limit >= 400) ++stats.wide_searches;
    const int start1 = line1, start2 = line2;
    reposition(1, start2);
    // Reading ahead fills file 2's buckets; blank records count towards this limit, but not
    // towards the tries in file 1 below.
    for (std::int64_t i = 0; i < limit; ++i)
      if (next_line(1) < 0) break;
    reposition(0, start1);
    for (std::int64_t tried = 0; tried < limit; ++tried) {
      const int c1 = next_comparable(0);
      if (c1 < 0) {
        reposition(0, start1);
        line1 = read_to_end(0, -1);
        reposition(1, start2);
        line2 = read_to_end(1, -1);
        return kRanOut;
      }
      // The bucket may grow while runs are checked: walk it by index.
      const std::vector<int>& bucket = files[1].buckets[files[0].hashes[c1]];
      for (std::size_t i = 0; i < bucket.size(); ++i) {
        const int h = bucket[i];
        // Buckets keep records from before the mismatch, which the walk has already passed.
        if (position(1, h) < position(1, start2)) continue;
        if (!equal(c1, h)) continue;
        if (run_holds(c1, h)) {
          reposition(0, c1);
          reposition(1, h);
          line1 = c1;
          line2 = h;
          return kFound;
        }
        ++stats.failed_checks;
      }
      // run_holds may have moved file 1's cursor; this puts it back on c1, so the next try starts
      // after it.
      reposition(0, c1);
      next_comparable(0);
    }
    return kNotWithin;
  }

  void add(std::int64_t b1, std::int64_t b2, std::int64_t a1, std::int64_t a2) { out.push_back({b1, a1, b2, a2}); }

  void find_differences() {
    int current1 = -1, current2 = -1, previous1 = -1, previous2 = -1;
    for (;;) {
      previous1 = current1;
      current1 = next_comparable(0);
      if (current1 < 0) {
        const int taken2 = current2;
        const int extra2 = next_comparable(1);
        if (extra2 < 0) return;
        const int last2 = read_to_end(1, extra2);
        // File 1 has ended, so its side is an empty gap: with previous1 and taken2 at position 1
        // and last2 at 3, the block is (1,2,1,4).
        add(position(0, previous1), position(1, taken2), position(0, previous1) + 1, position(1, last2) + 1);
        return;
      }
      previous2 = current2;
      current2 = next_comparable(1);
      if (equal(current1, current2)) continue;
      if (current2 < 0) {
        const int unmatched1 = current1;
        const int last1 = read_to_end(0, current1);
        add(position(0, unmatched1) - 1, position(1, previous2), position(0, last1) + 1, position(1, previous2) + 1);
        return;
      }
      std::int64_t limit = 10;
      int outcome, mismatch1, mismatch2;
      do {
        mismatch1 = current1;
        mismatch2 = current2;
        outcome = resync(current1, current2, limit);
        // The limits run 10, 20, 40, 400, 800 and on, doubling except for the jump over 80.
        limit *= 2;
        if (limit == 80) limit = 400;
      } while (outcome == kNotWithin);
      // Both ends lie outside the block: mismatches at 5 and 5 with a match at 7 and 6 give
      // (4,7,4,6).
      const std::int64_t before1 = position(0, mismatch1) - 1, before2 = position(1, mismatch2) - 1;
      if (outcome == kFound) {
        add(before1, before2, position(0, current1), position(1, current2));
        continue;
      }
      // Here current1 and current2 are the last records and belong to the block, hence the + 1.
      add(before1, before2, position(0, current1) + 1, position(1, current2) + 1);
      return;
    }
  }

  File files[2];
  ReferenceStats& stats;
  std::vector<ReferenceDiff> out;
};

}  // namespace

std::vector<ReferenceDiff> reference_differences(const std::string& bytes1, const std::string& bytes2,
                                                 ReferenceStats* stats) {
  // Finder keeps a reference to the counters, so this stand-by must outlive the run.
  ReferenceStats ignored;
  return Finder(bytes1, bytes2, stats ? *stats : ignored).run();
}

std::string reference_string(const std::vector<ReferenceDiff>& diffs) {
  std::ostringstream out;
  for (std::size_t i = 0; i < diffs.size(); ++i) {
    if (i) out << ' ';
    out << '(' << diffs[i].before1 << ',' << diffs[i].after1 << ',' << diffs[i].before2 << ',' << diffs[i].after2
        << ')';
  }
  return out.str();
}

}  // namespace mivra_test
