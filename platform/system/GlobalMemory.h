// Global memory blocks, as the system hands them out: GlobalAlloc gives a
// block of the requested size, zero-filled with GMEM_ZEROINIT, that lives
// until GlobalFree. Only fixed blocks exist (GMEM_MOVEABLE is treated as
// fixed): a block never moves, and its handle is the address of its first
// byte, so GlobalLock gives the handle back.
//
// No Qt here. All functions are for the program's one thread.
#pragma once

#include "platform/types/WinTypes.h"

// A new block of `bytes` bytes, or null when memory runs out.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// Frees a block of GlobalAlloc; null frees nothing. Returns null on success
// and the handle itself when it names no live block.
HGLOBAL GlobalFree(HGLOBAL block);
// The size the block was allocated with; 0 for a handle of no live block.
DWORD GlobalSize(HGLOBAL block);
// The block's first byte; null for a handle of no live block.
void* GlobalLock(HGLOBAL block);
// Always TRUE: fixed blocks have no lock count.
BOOL GlobalUnlock(HGLOBAL block);
