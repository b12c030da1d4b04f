// Reads one compared file as text, record by record.
#pragma once

#include <cstddef>
#include <string>

#include "engine/TDiff.h"

// Applies the engine's text convention on every platform: every carriage
// return (0x0D) is dropped, a byte 0x1A ends the data, and a record holds
// the characters up to and including the next line feed, but at most
// kMaxRecordChars of them, so that a longer line becomes several records.
// A read error counts as the end of the file.
//
// Reads through its own buffer with read(2), so it needs no allocation.
class TextReader {
 public:
  // Characters in one record, its line feed included.
  static constexpr int kMaxRecordChars = 254;

  TextReader() = default;
  ~TextReader() { close(); }
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens name for reading. Returns false, with nothing open, for a missing
  // or unreadable file and for a directory; in RegularFilesOnly mode also
  // for anything but a regular file. That mode checks with stat before
  // opening and opens without blocking, so a FIFO never blocks it.
  bool open(const char* name, TDiff::OpenMode mode);
  void close();
  bool is_open() const { return fd >= 0; }

  // When raw is set, every byte consumed (up to, not including, a 0x1A) is
  // appended to it. Not owned; stays set across open and close.
  void capture(std::string* raw) { captured = raw; }

  // Reads the next record into out, which must hold kMaxRecordChars + 1
  // bytes, and puts a NUL after it. Returns the number of characters read;
  // 0 at the end of the data, and again on every later call.
  int read_record(char* out);

  // The 0-based line of the file (counting line feeds) in which the record
  // last returned by read_record starts.
  long record_line() const { return record_start_line; }

 private:
  bool refill();
  void flush_capture(std::size_t upto);

  // One read(2) per 64 KiB keeps system calls rare on large files.
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  int fd = -1;
  bool ended = false;
  std::size_t pos = 0;
  std::size_t end = 0;
  std::size_t capture_from = 0;
  long line_feeds = 0;
  long record_start_line = 0;
  std::string* captured = nullptr;
  unsigned char buffer[kBufferBytes];
};
