// A plain transcription of the difference finder, kept apart from the
// engine so that the engine's records can be checked against it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mivra_test {

// One difference: (before1, after1, before2, after2).
struct ReferenceDiff {
  std::int64_t before1, after1, before2, after2;
  bool operator==(const ReferenceDiff&) const = default;
};

// What one reference run went through, so that a randomised check can show
// that its inputs reach the searches that matter.
struct ReferenceStats {
  long searches = 0;        // resync calls
  long wide_searches = 0;   // resync calls with a look-ahead of 400 or more
  long failed_checks = 0;   // run checks of equal candidate pairs that did not hold
};

// The records of comparing the two files' bytes with the default settings
// (resync_lines 3, blank lines and letter case ignored, pages of 66
// lines), worked out the slow, obvious way: lines read lazily one by one,
// 8-bit hash buckets walked from their head, no other index and no short
// cut for files with the same bytes.
std::vector<ReferenceDiff> reference_differences(const std::string& bytes1, const std::string& bytes2,
                                                 ReferenceStats* stats = nullptr);

// "(b1,a1,b2,a2)" separated by spaces, as records_string writes a list.
std::string reference_string(const std::vector<ReferenceDiff>& diffs);

}  // namespace mivra_test
