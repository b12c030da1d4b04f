// Plumbing shared by the engine's, the comparer's and the fuzz target's tests.
#pragma once

#include <string>
#include <vector>

// Defined in builds with AddressSanitizer, whose shadow memory makes an
// address-space limit meaningless: the out-of-memory tests skip there.
#if defined(__SANITIZE_ADDRESS__)
#define MIVRA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIVRA_UNDER_ASAN 1
#endif
#endif

class TDiff;

namespace mivra_test {

// A private directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return dir; }
  // Writes bytes to the file name in the directory; returns its full path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string dir;
};

// Lines joined with a line feed after each: lines({"A", "B"}) is "A\nB\n".
std::string lines(const std::vector<std::string>& each);

// The records of a list, as "(b1,a1,b2,a2)" separated by spaces; "" when empty.
std::string records_string(const TDiff& diff);

// One record as the engine's reading rules make it, worked out here on its
// own as a reference: carriage returns dropped, 0x1A ends the data, at most
// 254 characters per record, the text cut at a NUL, pages of page_length
// lines or started by a form feed.
struct ReferenceRecord {
  int position;
  std::string text;  // up to the first NUL
  bool blank;        // only spaces and tabs before a line feed or the end
};
std::vector<ReferenceRecord> reference_records(const std::string& bytes, int page_length = 66);

// The comparable records of bytes, a-z folded to upper case, each followed
// by '|': what two files that the engine finds equal have in common.
std::string comparable_text(const std::string& bytes);

// Replaces each block of file 1 by the matching block of file 2, taking the
// records by position, and checks that the result is file 2's records up to
// blank records and the case of a-z; also that the list is in file order.
// Returns "" when it holds, otherwise what went wrong.
std::string check_block_replacement(const std::string& bytes1, const std::string& bytes2,
                                    const TDiff& diff);

}  // namespace mivra_test
