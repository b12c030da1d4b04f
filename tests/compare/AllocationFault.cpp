#include "tests/compare/AllocationFault.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define MIVRA_FAULT_UNAVAILABLE 1
#endif

namespace {

std::atomic<std::size_t> armed_for{0};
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

}  // namespace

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

void ArmFor(std::size_t bytes) {
  failed.store(0);
  arming_thread.store(std::this_thread::get_id());
  armed_for.store(Available() ? bytes : 0);
}

void Disarm() { armed_for.store(0); }

std::size_t FailedRequest() { return failed.load(); }

}  // namespace allocation_fault
