#include "engine/TextReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

bool TextReader::open(const char* name, OpenMode mode, std::size_t stream_limit) {
  close();
  const bool regular_only = mode == OpenMode::RegularFilesOnly;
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
  // Files such as those of /proc say they are regular and empty, yet have
  // data: they are read as streams.
  size_when_opened = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  limit = stream_limit;
  read_errno = 0;
  pos = 0;
  line_feeds = 0;
  return true;
}

void TextReader::close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  loaded.reset();
}

void TextReader::load() {
  loaded = std::make_shared<FileData>();
  if (fd >= 0) read_errno = loaded->load(fd, size_when_opened, size_when_opened > 0, limit);
  next_cr = next_of(*loaded, '\r', 0);
  next_nul = next_of(*loaded, '\0', 0);
}

namespace {

// The length of the stretch from p up to and including the first line feed
// within n bytes (n when there is none), and whether it holds a line feed;
// its bytes are hashed on the way. Eight bytes at a time: p may be read up
// to FileData::kReadPastEnd bytes past n. Carriage returns and NULs are
// found once per file instead (see next_record): a line rarely has them,
// and testing each word for them cost more than the rest of the scan.
std::size_t scan(const char* p, std::size_t n, bool fold_case, LineHashing& hashing, bool& feed) {
  std::size_t i = 0;
  // Sixteen bytes at a time while no line feed is among them: the vector
  // test and fold cost about half as much per byte as the word-wise ones.
  // The words hashed are the same, in the same order.
  using Chunk = std::uint8_t __attribute__((vector_size(16)));
  using ChunkWords = std::uint64_t __attribute__((vector_size(16)));
  for (; n - i >= 16; i += 16) {
    Chunk chunk;
    std::memcpy(&chunk, p + i, 16);
    const ChunkWords feeds = reinterpret_cast<ChunkWords>(chunk == '\n');
    if (feeds[0] | feeds[1]) break;  // the word loop finds it
    if (fold_case) chunk ^= ((chunk >= 'a') & (chunk <= 'z')) & 0x20;
    const ChunkWords words = reinterpret_cast<ChunkWords>(chunk);
    hashing.add(words[0], false);  // folded already
    hashing.add(words[1], false);
  }
  // Whole words need no mask until the one with the line feed.
  for (; n - i >= 8; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    if (const std::uint64_t feeds = LineHashing::bytes_equal(word, '\n')) {
      const int k = __builtin_ctzll(feeds) / 8;  // the first line feed (little-endian)
      hashing.add(k == 7 ? word : word & ((1ull << (8 * (k + 1))) - 1), fold_case);
      feed = true;
      return i + static_cast<std::size_t>(k) + 1;
    }
    hashing.add(word, fold_case);
  }
  feed = false;
  if (i == n) return n;
  // The last, partial word: bytes from n on are not the record's.
  std::uint64_t word;
  std::memcpy(&word, p + i, 8);
  std::uint64_t valid = (1ull << (8 * (n - i))) - 1;
  if (const std::uint64_t feeds = LineHashing::bytes_equal(word, '\n') & valid) {
    const int k = __builtin_ctzll(feeds) / 8;
    valid = (1ull << (8 * (k + 1))) - 1;  // k < 7 here
    feed = true;
    n = i + static_cast<std::size_t>(k) + 1;
  }
  hashing.add(word & valid, fold_case);
  return n;
}

}  // namespace

std::size_t TextReader::next_of(const FileData& file, char c, std::size_t from) {
  if (from >= file.size()) return file.size();
  const void* found = std::memchr(file.data() + from, c, file.size() - from);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - file.data()) : file.size();
}

bool TextReader::next_record(Record& out, bool fold_case) {
  const FileData& file = *data();
  const char* const all = file.data();
  const std::size_t end = file.size();
  if (pos >= end) return false;

  const char* const start = all + pos;
  const std::size_t room = end - pos < static_cast<std::size_t>(kMaxRecordChars)
                               ? end - pos
                               : static_cast<std::size_t>(kMaxRecordChars);
  out.bytes = start;
  out.offset = pos;
  out.line = line_feeds;
  bool feed = false;
  out.hashing = LineHashing();
  const std::size_t span = scan(start, room, fold_case, out.hashing, feed);
  const std::size_t span_end = pos + span;
  if (next_cr < pos) next_cr = next_of(file, '\r', pos);
  if (next_cr >= span_end) {
    // No carriage return before the record's end: it is the bytes as they are.
    if (next_nul < pos) next_nul = next_of(file, '\0', pos);
    out.span = out.chars = static_cast<int>(span);
    out.has_cr = false;
    out.has_nul = next_nul < span_end;
    if (feed) ++line_feeds;
    pos = span_end;
    return true;
  }
  // Carriage returns are dropped and do not count towards the 254.
  std::size_t at = pos;
  int chars = 0;
  out.has_nul = false;
  while (at < end && chars < kMaxRecordChars) {
    const char c = all[at++];
    if (c == '\r') continue;
    ++chars;
    if (c == '\0') out.has_nul = true;
    if (c == '\n') {
      ++line_feeds;
      break;
    }
  }
  if (chars == 0) {  // only carriage returns were left
    pos = end;
    return false;
  }
  out.span = static_cast<int>(at - pos);
  out.chars = chars;
  out.has_cr = true;
  pos = at;
  return true;
}

bool TextReader::same_regular_contents(const TextReader& a, const TextReader& b) {
  if (a.fd < 0 || b.fd < 0 || a.loaded || b.loaded) return false;
  struct stat sa, sb;
  if (::fstat(a.fd, &sa) != 0 || ::fstat(b.fd, &sb) != 0) return false;
  if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) || sa.st_size != sb.st_size) return false;
  // Compared in pieces through two small buffers, with pread so that the
  // files' offsets stay at their start.
  constexpr std::size_t kPiece = 64 * 1024;
  static char piece_a[kPiece], piece_b[kPiece];
  const off_t size = sa.st_size;
  for (off_t at = 0; at < size;) {
    const std::size_t want = static_cast<std::size_t>(size - at) < kPiece ? static_cast<std::size_t>(size - at) : kPiece;
    if (::pread(a.fd, piece_a, want, at) != static_cast<ssize_t>(want) ||
        ::pread(b.fd, piece_b, want, at) != static_cast<ssize_t>(want) ||
        std::memcmp(piece_a, piece_b, want) != 0)
      return false;
    at += static_cast<off_t>(want);
  }
  // Neither may go on past the size compared.
  char extra;
  return ::pread(a.fd, &extra, 1, size) == 0 && ::pread(b.fd, &extra, 1, size) == 0;
}
