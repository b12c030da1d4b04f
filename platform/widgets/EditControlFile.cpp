#include "platform/widgets/EditControlFile.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out of the reader.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::size_t> ReadFileIntoBuffer(const char* name, char* buffer,
                                              std::size_t bufferSize) {
  assert(buffer != nullptr && bufferSize >= 1);
  if (name == nullptr) return std::nullopt;

  // A FIFO would block open() until a writer came, a device could block or
  // never end: only regular files are opened at all.
  struct stat before;
  if (::stat(name, &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;

  // O_NONBLOCK keeps open() from blocking should the name have been replaced
  // by a FIFO since the check; fstat then sees what was really opened.
  FileDescriptor fd(::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat opened;
  if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return std::nullopt;

  // The size as seeking to the end gives it, then back to the start.
  const off_t end = ::lseek(fd.get(), 0, SEEK_END);
  if (end < 0 || ::lseek(fd.get(), 0, SEEK_SET) != 0) return std::nullopt;
  const auto size = static_cast<unsigned long long>(end);
  if (size >= bufferSize) return std::nullopt;

  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd.get(), buffer + got, std::size_t(size) - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += std::size_t(n);
  }
  if (got < size) return std::nullopt;
  buffer[got] = '\0';
  return got;
}
