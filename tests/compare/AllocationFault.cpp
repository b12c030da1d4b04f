#include "tests/compare/AllocationFault.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define MIVRA_FAULT_UNAVAILABLE 1
#endif

namespace {

std::atomic<std::size_t> armed_for{0};
// The file whose opening arms the fault, and for what size (0: none). Plain
// storage: open() is called until the very end of the process, after any
// destructor of this file's would have run.
std::mutex on_opening_lock;
char on_opening_path[4096];
std::atomic<std::size_t> on_opening_bytes{0};
std::atomic<std::size_t> failed{0};
std::atomic<std::thread::id> arming_thread{};

}  // namespace

#ifndef MIVRA_FAULT_UNAVAILABLE

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

namespace {

// Whether this request is the one to fail; disarms when it is.
bool FailsNow(std::size_t size) {
  std::size_t threshold = armed_for.load(std::memory_order_relaxed);
  if (threshold == 0 || size < threshold) return false;
  if (arming_thread.load(std::memory_order_relaxed) != std::this_thread::get_id()) return false;
  if (!armed_for.compare_exchange_strong(threshold, 0)) return false;
  failed.store(size);
  errno = ENOMEM;
  return true;
}

// Arms the fault if path is the one waited for.
void Opening(const char* path) {
  if (on_opening_bytes.load() == 0 || !path) return;
  std::lock_guard<std::mutex> hold(on_opening_lock);
  if (std::strcmp(on_opening_path, path) != 0) return;
  if (arming_thread.load() != std::this_thread::get_id()) return;
  armed_for.store(on_opening_bytes.exchange(0));
}

template <typename Open>
int OpenFile(const char* name, const char* path, int flags, std::va_list args) {
  mode_t mode = 0;
  // A mode comes only with O_CREAT and O_TMPFILE (which holds O_DIRECTORY).
  if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) mode = va_arg(args, mode_t);
  Opening(path);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
  return real(path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  std::va_list args;
  va_start(args, flags);
  const int fd = OpenFile<int (*)(const char*, int, ...)>("open", path, flags, args);
  va_end(args);
  return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
  std::va_list args;
  va_start(args, flags);
  const int fd = OpenFile<int (*)(const char*, int, ...)>("open64", path, flags, args);
  va_end(args);
  return fd;
}

extern "C" void* malloc(std::size_t size) { return FailsNow(size) ? nullptr : __libc_malloc(size); }

extern "C" void* realloc(void* block, std::size_t size) {
  return FailsNow(size) ? nullptr : __libc_realloc(block, size);
}

#endif

namespace allocation_fault {

bool Available() {
#ifdef MIVRA_FAULT_UNAVAILABLE
  return false;
#else
  return true;
#endif
}

void ArmOnOpening(const char* path, std::size_t bytes) {
  failed.store(0);
  arming_thread.store(std::this_thread::get_id());
  std::lock_guard<std::mutex> hold(on_opening_lock);
  std::strncpy(on_opening_path, path, sizeof on_opening_path - 1);
  on_opening_bytes.store(Available() ? bytes : 0);
}

void Disarm() {
  armed_for.store(0);
  on_opening_bytes.store(0);
}

std::size_t FailedRequest() { return failed.load(); }

}  // namespace allocation_fault
