/*
 * Hands out C heap blocks whose handle is their address, recording each one so that later calls
 * can check a handle by lookup alone.
 */
#include "platform/system/GlobalMemory.h"

#include <cstdlib>
#include <unordered_map>

namespace {

// The live blocks and their sizes, so that a stray handle is recognised
// rather than freed.
std::unordered_map<void*, DWORD>& LiveBlocks() {
  static std::unordered_map<void*, DWORD> blocks;
  return blocks;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
  // Zero bytes still allocates one, because malloc(0) may return null, which would look like
  // failure; the table keeps the 0 that was asked for.
  const std::size_t size = bytes == 0 ? 1 : bytes;
  void* p = (flags & GMEM_ZEROINIT) ? std::calloc(size, 1) : std::malloc(size);
  if (p == nullptr) return nullptr;
  LiveBlocks().emplace(p, bytes);
  return p;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  if (block == nullptr) return nullptr;
  auto it = LiveBlocks().find(block);
  if (it == LiveBlocks().end()) return block;
  LiveBlocks().erase(it);
  std::free(block);
  return nullptr;
}

DWORD GlobalSize(HGLOBAL block) {
  auto it = LiveBlocks().find(block);
  return it == LiveBlocks().end() ? 0 : it->second;
}

void* GlobalLock(HGLOBAL block) {
  return LiveBlocks().count(block) != 0 ? block : nullptr;
}

BOOL GlobalUnlock(HGLOBAL) { return TRUE; }
