/*
 * Gives engine tests scratch files, a readable form of a TDiff's record list, and an independent
 * check of that list. The check splits both inputs with its own reading rules rather than the
 * engine's reader, rebuilds file 2 from file 1 plus the reported blocks, and compares the two
 * after dropping blank records and folding case. Records and blocks meet only through positions,
 * so both sides must number pages alike.
 */
#include "tests/engine/EngineTestSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/TDiff.h"

namespace mivra_test {

TempDir::TempDir() {
  std::string base = std::filesystem::temp_directory_path().string() + "/mivra-test-XXXXXX";
  // mkdtemp overwrites the X's in place, so base holds the real name only after this call
  // succeeds.
  if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
  dir = base;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, since an exception leaving a
  // destructor would end the test program.
  std::filesystem::remove_all(dir, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
  std::string full = dir + "/" + name;
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + full);
  return full;
}

std::string lines(const std::vector<std::string>& each) {
  std::string all;
  for (const std::string& line : each) all += line + "\n";
  return all;
}

std::string records_string(const TDiff& diff) {
  std::ostringstream out;
  for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec)) {
    if (rec != diff.First()) out << ' ';
    out << '(' << rec->before1 << ',' << rec->after1 << ',' << rec->before2 << ',' << rec->after2 << ')';
  }
  return out.str();
}

std::vector<ReferenceRecord> reference_records(const std::string& bytes, int page_length) {
  std::string data;
  // Carriage returns go before the split, so they don't count towards the 254: 253 characters plus
  // "\r\n" still make one record.
  for (char c : bytes) {
    if (c == '\x1a') break;
    if (c != '\r') data += c;
  }
  std::vector<ReferenceRecord> out;
  int line = 1, page = 1;
  std::size_t at = 0;
  while (at < data.size()) {
    std::size_t end = at;
    while (end < data.size() && end - at < 254 && data[end] != '\n') ++end;
    // A line of 253 characters takes its line feed as the 254th; one of 254 leaves the line feed
    // to a blank record of its own.
    if (end < data.size() && end - at < 254) ++end;  // the line feed belongs to the record
    std::string piece = data.substr(at, end - at);
    at = end;
    std::string text = piece.substr(0, piece.find('\0'));
    if ((!text.empty() && text[0] == '\f') || line > page_length) {
      ++page;
      line = 1;
    }
    bool blank = text.find_first_not_of(" \t") == std::string::npos ||
                 text[text.find_first_not_of(" \t")] == '\n';
    out.push_back({(page - 1) * page_length + line, text, blank});
    ++line;
  }
  return out;
}

namespace {

std::string folded(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::vector<std::string> comparable(const std::vector<ReferenceRecord>& records) {
  std::vector<std::string> out;
  for (const ReferenceRecord& r : records)
    if (!r.blank) out.push_back(folded(r.text));
  return out;
}

std::string show(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    out += '[';
    for (char c : t) {
      if (c == '\n')
        out += "\\n";
      else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
        char hex[8];
        // Without the cast, a signed char such as 0xE4 would print as ffffffe4 and overrun the two
        // digits the buffer is sized for.
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
      } else
        out += c;
    }
    out += ']';
  }
  return out;
}

}  // namespace

std::string comparable_text(const std::string& bytes) {
  std::string out;
  for (const std::string& text : comparable(reference_records(bytes))) out += text + '|';
  return out;
}

std::string check_block_replacement(const std::string& bytes1, const std::string& bytes2,
                                    const TDiff& diff) {
  // Uses the default 66-line pages, so diff must come from a run with that page length.
  const std::vector<ReferenceRecord> file1 = reference_records(bytes1);
  const std::vector<ReferenceRecord> file2 = reference_records(bytes2);
  std::vector<ReferenceRecord> result;
  std::size_t i1 = 0;
  int last_after1 = 0, last_after2 = 0;
  for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec)) {
    // Bounds are exclusive, so blocks that touch pass: after a block ending at after1 = 3, the
    // next may have before1 = 2.
    if (rec->before1 < last_after1 - 1 || rec->before2 < last_after2 - 1 || rec->after1 <= rec->before1 ||
        rec->after2 <= rec->before2)
      return "records out of order: " + records_string(diff);
    last_after1 = rec->after1;
    last_after2 = rec->after2;
    while (i1 < file1.size() && file1[i1].position <= rec->before1) result.push_back(file1[i1++]);
    while (i1 < file1.size() && file1[i1].position < rec->after1) ++i1;
    // Positions strictly between the bounds are taken: before2 = 1 and after2 = 3 copy position 2
    // alone, and 1 and 2 copy nothing, a pure deletion.
    for (const ReferenceRecord& r : file2)
      if (r.position > rec->before2 && r.position < rec->after2) result.push_back(r);
  }
  while (i1 < file1.size()) result.push_back(file1[i1++]);
  const std::vector<std::string> got = comparable(result);
  const std::vector<std::string> want = comparable(file2);
  if (got == want) return "";
  return "records " + records_string(diff) + "\nreplaced: " + show(got) + "\nfile 2:   " + show(want);
}

}  // namespace mivra_test
