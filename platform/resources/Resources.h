// The program's resources, looked up by number: string table, menus,
// accelerator tables, dialog templates, bitmaps, icons and the version block.
// The resource compiler (tools/rc) turns the resource script resources/mivra.rc
// into tables during the build; the image files it names are embedded beside
// them. A fault in the script fails the build, so every lookup below reads
// tables that are known to be whole.
//
// This header includes no Qt. Every pointer returned stays valid for the life
// of the program; nothing is ever removed. A lookup of an unknown number gives
// null (or false / an empty string where the function says so).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/ResourceTypes.h"
#include "platform/types/WinTypes.h"

const std::string* FindStringRes(int id);
const TMenuRes* FindMenuRes(int id);
const TAccelTableRes* FindAccelTableRes(int id);
const TDialogRes* FindDialogRes(int id);

// Path of the image file of a bitmap or icon resource inside the program's
// embedded resources (for platform code to load with Qt), or "" if none.
std::string FindBitmapResPath(int id);

// The words of the first menu item, in any menu, that carries command: its
// label without the "&" of its mnemonic, its shortcut text or a trailing
// "..." ("&Open Files...\bCtrl+O" gives "Open Files"); "" when no menu
// item carries it.
std::string FindCommandLabel(int command);
std::string FindIconResPath(int id);

// The version block as bytes, laid out as a 32-bit VS_VERSIONINFO
// (resources/README.md describes the layout); empty when the program has none.
const std::vector<std::uint8_t>& VersionBlockRes();

// LoadString over the string table: copies at most max - 1 characters of
// string id into buf, NUL-terminates it and returns the number of characters
// copied; 0 (and an empty buf) when the string does not exist. The instance
// handle names the module; the program's own module is the only one that
// carries resources.
int LoadString(HINSTANCE instance, UINT id, char* buf, int max);
