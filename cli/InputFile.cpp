#include "cli/InputFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The first buffer GNU diff reads has the file's block size; these bound
// it for a file system that gives none or an absurd one.
constexpr std::size_t kSmallestBuffer = 4096;
constexpr std::size_t kLargestBuffer = std::size_t(1) << 20;
// Bytes copied at a time from a stream into its file in memory.
constexpr std::size_t kCopyChunk = std::size_t(1) << 16;
// The byte that ends a file's data for the engine.
constexpr char kEndOfData = 0x1A;

long read_retrying(int fd, char* to, std::size_t n) {
  ssize_t got;
  do got = ::read(fd, to, n);
  while (got < 0 && errno == EINTR);
  return static_cast<long>(got);
}

bool write_all(int fd, const char* from, std::size_t n) {
  while (n > 0) {
    const ssize_t put = ::write(fd, from, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    from += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

InputFile::~InputFile() {
  if (owned && fd >= 0) ::close(fd);
  if (spooled >= 0) ::close(spooled);
}

bool InputFile::open(const std::string& path) {
  if (path == "-") {
    fd = 0;
  } else {
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      failure = errno;
      return false;
    }
    owned = true;
    opened_as = path;
  }
  if (::fstat(fd, &st) != 0) {
    failure = errno;
    return false;
  }
  mtime = st.st_mtim;
  if (!owned) clock_gettime(CLOCK_REALTIME, &mtime);
  sized = S_ISREG(st.st_mode) && st.st_size > 0;
  // Standard input is read from where it stands, as a stream when that is
  // not its start: the engine opens the file afresh, at its start.
  if (sized && !owned && ::lseek(fd, 0, SEEK_CUR) != 0) sized = false;
  return true;
}

void InputFile::open_absent() {
  absent = true;
  failure = 0;
  st = {};
  mtime = {};
  st.st_mode = S_IFREG;
  first_read = true;
}

bool InputFile::read_first_buffer() {
  if (first_read) return failure == 0;
  first_read = true;
  if (absent) return true;
  const std::size_t block = static_cast<std::size_t>(std::max<blksize_t>(st.st_blksize, 0));
  std::size_t words = (std::clamp(block, kSmallestBuffer, kLargestBuffer) + 7) / 8 * 8;
  // No more than a sized file holds, so that its end needs no read of its own.
  if (sized) words = std::min(words, static_cast<std::size_t>(st.st_size));
  first.resize(words);
  std::size_t have = 0;
  while (have < words) {
    ssize_t got;
    if (sized) {
      do got = ::pread(fd, first.data() + have, words - have, static_cast<off_t>(have));
      while (got < 0 && errno == EINTR);
    } else {
      got = read_retrying(fd, first.data() + have, words - have);
    }
    if (got < 0) {
      failure = errno;
      first.clear();
      return false;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  first.resize(have);
  return true;
}

long InputFile::read_next(char* to, std::size_t n) {
  if (absent) return 0;
  if (sized) {
    ssize_t got;
    do got = ::pread(fd, to, n, read_at);
    while (got < 0 && errno == EINTR);
    if (got < 0) failure = errno;
    else read_at += got;
    return static_cast<long>(got);
  }
  if (handed_out < first.size()) {
    const std::size_t part = std::min(n, first.size() - handed_out);
    std::memcpy(to, first.data() + handed_out, part);
    handed_out += part;
    return static_cast<long>(part);
  }
  const long got = read_retrying(fd, to, n);
  if (got < 0) failure = errno;
  return got;
}

int InputFile::spool(std::size_t stream_limit) {
  const int memory = memfd_create("mivra-diff", MFD_CLOEXEC);
  if (memory < 0) {
    failure = errno;
    return -1;
  }
  // The data up to a 0x1A, which is copied too and ends the copying: the
  // engine reads nothing after it. total counts the data before it.
  std::size_t total = 0;
  bool ended = false;
  const auto copy = [&](const char* from, std::size_t n) {
    std::size_t data = n;
    if (const void* stop = std::memchr(from, kEndOfData, n)) {
      data = static_cast<std::size_t>(static_cast<const char*>(stop) - from);
      n = data + 1;
      ended = true;
    }
    total += data;
    if (total > stream_limit) {
      failure = EFBIG;
      too_long = true;
      return false;
    }
    if (!write_all(memory, from, n)) {
      failure = errno ? errno : ENOSPC;
      return false;
    }
    return true;
  };
  bool fine = copy(first.data(), first.size());
  std::string chunk(kCopyChunk, '\0');
  while (fine && !ended) {
    const long got = read_retrying(fd, chunk.data(), chunk.size());
    if (got < 0) {
      failure = errno;
      fine = false;
    } else if (got == 0) {
      break;
    } else {
      fine = copy(chunk.data(), static_cast<std::size_t>(got));
    }
  }
  if (!fine) {
    ::close(memory);
    return -1;
  }
  return memory;
}

std::string InputFile::engine_path(std::size_t stream_limit) {
  if (absent) return "/dev/null";
  if (!read_first_buffer()) return "";
  // By its name, when it has one: a name under /dev/fd takes the kernel
  // longer to find than the whole of a small comparison's own work.
  if (sized && owned) return opened_as;
  int readable = fd;
  if (!sized) {
    if (spooled < 0) spooled = spool(stream_limit);
    if (spooled < 0) return "";
    readable = spooled;
  }
  return "/dev/fd/" + std::to_string(readable);
}
