#include "engine/TextReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool TextReader::open(const char* name, TDiff::OpenMode mode) {
  close();
  const bool regular_only = mode == TDiff::OpenMode::RegularFilesOnly;
  struct stat st;
  if (::stat(name, &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (regular_only && !S_ISREG(st.st_mode)) return false;
  // Without O_NONBLOCK a FIFO put in place of the file after the stat would
  // still block the window program in open(); the fstat below refuses it.
  int flags = O_RDONLY | O_CLOEXEC | (regular_only ? O_NONBLOCK : 0);
  int opened;
  do {
    opened = ::open(name, flags);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return false;
  if (::fstat(opened, &st) != 0 || S_ISDIR(st.st_mode) || (regular_only && !S_ISREG(st.st_mode))) {
    ::close(opened);
    return false;
  }
  if (regular_only) ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  fd = opened;
  ended = false;
  pos = end = capture_from = 0;
  line_feeds = record_start_line = 0;
  return true;
}

void TextReader::close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  ended = true;
}

void TextReader::flush_capture(std::size_t upto) {
  if (captured && upto > capture_from)
    captured->append(reinterpret_cast<const char*>(buffer) + capture_from, upto - capture_from);
  capture_from = upto;
}

bool TextReader::refill() {
  if (ended) return false;
  flush_capture(end);
  ssize_t got;
  do {
    got = ::read(fd, buffer, kBufferBytes);
  } while (got < 0 && errno == EINTR);
  pos = capture_from = 0;
  if (got <= 0) {
    end = 0;
    ended = true;
    return false;
  }
  end = static_cast<std::size_t>(got);
  return true;
}

int TextReader::read_record(char* out) {
  int n = 0;
  record_start_line = line_feeds;
  while (n < kMaxRecordChars) {
    if (pos == end && !refill()) break;
    const unsigned char c = buffer[pos];
    if (c == 0x1A) {
      // The data ends here; nothing after it is ever read.
      flush_capture(pos);
      ended = true;
      pos = end = capture_from = 0;
      break;
    }
    ++pos;
    if (c == '\r') continue;
    out[n++] = static_cast<char>(c);
    if (c == '\n') {
      ++line_feeds;
      break;
    }
  }
  out[n] = '\0';
  return n;
}
