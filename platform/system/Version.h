// The module's file name and the version-resource queries.
//
// The program is the only module there is, and the only file that carries a
// version block: the block compiled into it from the resource script (see
// VersionBlockRes in Resources.h, laid out as a 32-bit VS_VERSIONINFO). The
// functions below read that block in the window system's manner:
//
//   GetModuleFileName        the program's own file
//   GetFileVersionInfoSize   the size of buffer GetFileVersionInfo needs for
//                            that file, 0 for any other file or no block
//   GetFileVersionInfo       copies the block into the caller's buffer
//   VerQueryValue            finds a value in such a copy by its path
//
// Texts are returned as NUL-terminated UTF-8 inside the caller's buffer, so a
// value stays valid for as long as the buffer does. Nothing here keeps state
// besides the test substitute below.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types/WinTypes.h"

// Copies the program's full file name into buf (size bytes, size > 0), cut to
// size - 1 characters if longer, and NUL-terminates it. Every instance handle,
// null included, names the program. Returns the number of characters stored.
DWORD GetModuleFileName(HINSTANCE instance, char* buf, DWORD size);

// Size in bytes of the buffer that GetFileVersionInfo needs for file, or 0
// when file is not the program's file (compared as files, not as strings) or
// the program has no version block. *handle, if given, is set to 0.
DWORD GetFileVersionInfoSize(const char* file, DWORD* handle);

// Fills data (size bytes) with file's version information. Fails (FALSE, data
// untouched) when file has none or size is less than GetFileVersionInfoSize
// gives: a cut copy would be of no use to VerQueryValue.
BOOL GetFileVersionInfo(const char* file, DWORD handle, DWORD size, void* data);

// Looks up path in a buffer filled by GetFileVersionInfo. The path names
// nodes from the root by their keys, separated by backslashes, matched
// without regard to the case of ASCII letters:
//   "\"                                  the fixed part (VS_FIXEDFILEINFO)
//   "\VarFileInfo\Translation"           the translation entries (binary)
//   "\StringFileInfo\040904e4\CompanyName"  one text value
// On success sets *value to the value inside block and *length to its size:
// bytes for a binary value, bytes with the NUL for a text value; returns
// TRUE. On failure returns FALSE and leaves *value and *length as they were.
// A block that is damaged (lengths that overrun their parent) finds nothing
// beyond the damage; nothing is read outside the block.
BOOL VerQueryValue(const void* block, const char* path, void** value, UINT* length);

// For tests: makes the program's version block the given bytes (an empty
// vector: no block at all) until called again with null, which restores the
// block compiled into the program. The bytes are copied.
void SubstituteVersionBlockForTesting(const std::vector<std::uint8_t>* block);
