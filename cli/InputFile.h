// One file operand of a comparison, opened by the comparer itself.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

// The comparer opens each file before the engine does, so that a failure
// can name its reason, a directory can be told from a file, and the first
// bytes can be looked at for a NUL, as GNU diff does to find binary files.
// The engine then reads the same file through engine_path(), a regular
// file by its name again.
//
// A regular file with a size is read with pread, which leaves it to the
// engine whole. Anything else (a pipe, a device, standard input inside a
// file, a file of /proc that says it is empty) can be read only once: its
// first bytes are kept, and for the engine the whole stream is copied into
// a file in memory (memfd_create), up to a 0x1A, past which the engine
// reads nothing anyway.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens path; "-" is standard input, which is used and never closed.
  // Returns false with error() set. A directory opens: see is_directory().
  bool open(const std::string& path);
  // Makes this an absent file, read as empty (the -N option).
  void open_absent();
  // The errno value of the last failure; 0 when there was none.
  int error() const { return failure; }
  const struct stat& status() const { return st; }
  // The time the unified format's header gives: the file's modification
  // time; for standard input the time it was opened, as POSIX asks; for an
  // absent file 0.
  const timespec& modified() const { return mtime; }
  bool is_absent() const { return absent; }
  bool is_directory() const { return S_ISDIR(st.st_mode); }
  // A regular file with a size, read without being used up.
  bool is_sized() const { return sized; }

  // Reads the first buffer, as GNU diff does: the file's block size (its
  // st_blksize rounded up to whole words), or less at the end. Returns
  // false on a read error.
  bool read_first_buffer();
  std::string_view first_buffer() const { return {first.data(), first.size()}; }

  // The file's bytes from the start of its data, a piece at a time, the
  // first buffer included: up to n bytes into to; 0 at the end, -1 with
  // error() set on a read error. Not to be mixed with engine_path().
  long read_next(char* to, std::size_t n);

  // A name by which the engine opens this file's data: a regular file's
  // own, else "/dev/fd/N". "" with error() set when a stream could not be
  // read or holds more than stream_limit bytes before a 0x1A (over_limit()
  // then says so).
  std::string engine_path(std::size_t stream_limit);
  bool over_limit() const { return too_long; }

 private:
  // Copies the stream into a file in memory; returns its descriptor or -1.
  int spool(std::size_t stream_limit);

  int fd = -1;
  bool owned = false;  // whether fd is ours to close
  bool absent = false;
  bool sized = false;
  int failure = 0;
  bool too_long = false;
  struct stat st {};
  timespec mtime{};
  std::string first;
  bool first_read = false;
  std::size_t handed_out = 0;  // of first, by read_next
  off_t read_at = 0;           // of a sized file, by read_next
  int spooled = -1;
  std::string opened_as;  // the path given to open(), for a file opened here
};
