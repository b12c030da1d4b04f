// Reads one compared file as text, record by record.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/FileData.h"
#include "engine/LineHashing.h"
#include "engine/OpenMode.h"

// Applies the engine's text convention on every platform: every carriage
// return (0x0D) is dropped, a byte 0x1A ends the data, and a record holds
// the characters up to and including the next line feed, but at most
// kMaxRecordChars of them, so that a longer line becomes several records.
// A read error ends the data; read_error tells of it.
//
// The file is read whole at the first record asked for; records then are
// views into its bytes. A regular file is read up to its size when it was
// opened, anything else up to stream_limit bytes (see FileData::load).
class TextReader {
 public:
  // Characters in one record, its line feed included.
  static constexpr int kMaxRecordChars = 254;

  // One record as it stands in the file's bytes.
  struct Record {
    const char* bytes;  // start in the file's data
    std::size_t offset; // the same as an offset into the data
    int span;           // bytes of the file it covers, carriage returns included
    int chars;          // characters once carriage returns are dropped: 1..254
    bool has_cr;        // whether any carriage return lies in the span
    bool has_nul;       // whether any of the characters is a NUL
    long line;          // 0-based line of the file (counting line feeds) it starts in
    // The hashes of the bytes of the span; meaningful only when the record
    // has neither a carriage return nor a NUL, so that its text is the span.
    LineHashing hashing;
  };

  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader() { close(); }

  // Opens name for reading. Returns false, with nothing open, for a missing
  // or unreadable file and for a directory; in RegularFilesOnly mode also
  // for anything but a regular file. That mode checks with stat before
  // opening and opens without blocking, so a FIFO never blocks it.
  // stream_limit bounds the data of a file without a size.
  bool open(const char* name, OpenMode mode, std::size_t stream_limit = FileData::kDefaultStreamLimit);
  // Closes the file and lets go of its data.
  void close();

  // The next record; false at the end of the data, and again on every
  // later call. fold_case says how to hash it (see LineHashing).
  bool next_record(Record& out, bool fold_case);

  // The file's data (up to a 0x1A), read whole if it has not been yet.
  const std::shared_ptr<FileData>& data() {
    if (!loaded) load();
    return loaded;
  }

  // The errno value of the read error that ended the data; 0 when it was
  // read to its end or has not been read yet.
  int read_error() const { return read_errno; }

  // Whether a and b are regular files with the same bytes, found without
  // reading either into memory. False whenever in doubt.
  static bool same_regular_contents(const TextReader& a, const TextReader& b);

 private:
  void load();
  // The offset of the first c in file at or after from; its size if none.
  static std::size_t next_of(const FileData& file, char c, std::size_t from);

  int fd = -1;
  std::size_t size_when_opened = 0;  // 0 when not regular
  std::size_t limit = 0;
  int read_errno = 0;
  std::shared_ptr<FileData> loaded;
  std::size_t pos = 0;
  long line_feeds = 0;
  // Offsets of the first carriage return and the first NUL (the data's
  // size when there is none) at or after some offset up to pos; below pos,
  // they are looked for again. One memchr then serves many records, and a
  // file without either needs just one.
  std::size_t next_cr = 0, next_nul = 0;
};
