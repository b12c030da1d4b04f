#include "engine/FileData.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/EngineMessages.h"

namespace {
// Bytes read at a time from a file of unknown size, such as a pipe.
constexpr std::size_t kChunkBytes = 64 * 1024;
}  // namespace

FileData::~FileData() { std::free(bytes); }

void FileData::reserve(std::size_t wanted) {
  wanted += kReadPastEnd;
  if (wanted <= capacity) return;
  std::size_t grown = capacity ? capacity : kChunkBytes;
  while (grown < wanted) {
    if (grown > static_cast<std::size_t>(-1) / 2) report_out_of_memory();
    grown *= 2;
  }
  void* moved = std::realloc(bytes, grown);
  if (!moved) report_out_of_memory();
  bytes = static_cast<char*>(moved);
  capacity = grown;
}

void FileData::load(int fd, std::size_t size_hint) {
  read_all(fd, size_hint);
  // Word-at-a-time scans read the bytes past the end and mask them off;
  // written, they are never memory that nothing wrote.
  std::memset(bytes + length, 0, kReadPastEnd);
}

void FileData::read_all(int fd, std::size_t size_hint) {
  // One byte more than the expected size shows the end without another
  // buffer when the file has not grown.
  reserve(size_hint + 1);
  for (;;) {
    if (capacity - kReadPastEnd - length < kChunkBytes / 4) reserve(capacity + kChunkBytes);
    ssize_t got;
    do {
      got = ::read(fd, bytes + length, capacity - kReadPastEnd - length);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return;
    const void* stop = std::memchr(bytes + length, 0x1A, static_cast<std::size_t>(got));
    if (stop) {
      length = static_cast<std::size_t>(static_cast<const char*>(stop) - bytes);
      return;  // nothing after a 0x1A is read
    }
    length += static_cast<std::size_t>(got);
  }
}
