#include "engine/FileData.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/EngineMessages.h"

namespace {
// Bytes read at a time from a file of unknown size, such as a pipe.
constexpr std::size_t kChunkBytes = 64 * 1024;
}  // namespace

FileData::~FileData() { std::free(bytes); }

void FileData::reserve(std::size_t wanted, bool exact) {
  if (wanted > static_cast<std::size_t>(-1) - kReadPastEnd) report_out_of_memory();
  wanted += kReadPastEnd;
  if (wanted <= capacity) return;
  std::size_t grown = exact ? wanted : capacity ? capacity : kChunkBytes;
  while (grown < wanted) {
    if (grown > static_cast<std::size_t>(-1) / 2) report_out_of_memory();
    grown *= 2;
  }
  void* moved = std::realloc(bytes, grown);
  if (!moved) report_out_of_memory();
  bytes = static_cast<char*>(moved);
  capacity = grown;
}

int FileData::load(int fd, std::size_t size, bool sized, std::size_t stream_limit) {
  const int error = read_all(fd, size, sized, stream_limit);
  // Word-at-a-time scans read the bytes past the end and mask them off;
  // written, they are never memory that nothing wrote.
  std::memset(bytes + length, 0, kReadPastEnd);
  return error;
}

int FileData::read_all(int fd, std::size_t size, bool sized, std::size_t stream_limit) {
  // A sized file is read into one buffer of its size, not of the next power
  // of two, which for a file just over 1 GiB would be 2 GiB; a stream into
  // one that doubles, up to a byte past its limit, which shows that it goes
  // on.
  const std::size_t most = sized ? size : stream_limit + 1;
  if (sized)
    reserve(size, true);
  else
    reserve(std::min(most, kChunkBytes), false);
  while (length < most) {
    if (capacity - kReadPastEnd == length) reserve(std::min(most, 2 * length), false);
    const std::size_t room = std::min(capacity - kReadPastEnd, most) - length;
    ssize_t got;
    do {
      got = ::read(fd, bytes + length, room);
    } while (got < 0 && errno == EINTR);
    if (got < 0) return errno;
    if (got == 0) return 0;
    const void* stop = std::memchr(bytes + length, 0x1A, static_cast<std::size_t>(got));
    if (stop) {
      length = static_cast<std::size_t>(static_cast<const char*>(stop) - bytes);
      return 0;  // nothing after a 0x1A is read
    }
    length += static_cast<std::size_t>(got);
  }
  if (!sized) report_out_of_memory();
  return 0;
}
