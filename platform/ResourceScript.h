// The resource script: a small RC-like text language in which the program's
// resources are written (resources/mivra.rc), and its parser. The parser needs
// no Qt; platform/Resources.cpp feeds it the embedded script once and serves
// the lookups of Resources.h from the tables it fills.
//
// The language, statement by statement (keywords are upper case; BEGIN/END
// may also be written { and }; // and /* */ are comments):
//
//   #define NAME value                  a named number, usable wherever a
//                                       number is expected
//   STRINGTABLE BEGIN id, "text" ... END
//   id MENU BEGIN popup ... END
//     popup:  POPUP "label" [, GRAYED] [, CHECKED] BEGIN entry ... END
//     entry:  MENUITEM "label\bshortcut", id [, GRAYED] [, CHECKED]
//             | MENUITEM SEPARATOR | popup
//   id ACCELERATORS BEGIN key, id, VIRTKEY [, CONTROL] [, SHIFT] [, ALT]
//                                           [, NOINVERT] ... END
//     key:    "X" (one upper-case letter or digit) or a virtual-key number
//             that names a key (platform/VirtualKey.h)
//   id BITMAP "file"                    an image file, relative to the script
//   id ICON "file"
//   id DIALOG x, y, cx, cy
//      [STYLE styles] [CAPTION "text"] [FONT points, "face"]
//      BEGIN CONTROL "text", id, "class", styles, x, y, cx, cy ... END
//   id VERSIONINFO
//      FILEVERSION a, b, c, d    PRODUCTVERSION a, b, c, d
//      FILEFLAGSMASK n  FILEFLAGS n  FILEOS n  FILETYPE n  FILESUBTYPE n
//      BEGIN block ... END
//     block:  BLOCK "key" BEGIN (block | value) ... END
//     value:  VALUE "key", "text"          a text value
//             | VALUE "key", w [, w ...]   a binary value of 16-bit words,
//                                          stored little-endian in the order
//                                          written
//
// A number is decimal, 0x hexadecimal, negative with a leading "-", a
// #define'd name or a known constant (WS_*, SS_*, BS_*, DS_*, VOS_*, VFT_*),
// and several may be joined with "|". Strings take the escapes \b (the byte
// 0x08 that starts a menu item's shortcut text), \t, \n, \\, \" and \xHH.
// Nothing is implied: a dialog control's styles are exactly those written.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Resources.h"

// Everything one script defines, keyed by resource number.
struct TResourceSet {
  std::map<int, std::string> strings;
  std::map<int, TMenuRes> menus;
  std::map<int, TAccelTableRes> accelTables;
  std::map<int, TDialogRes> dialogs;
  std::map<int, std::string> bitmapFiles;  // as written: relative to the script
  std::map<int, std::string> iconFiles;
  std::vector<std::uint8_t> versionBlock;  // empty without a VERSIONINFO
  int versionId = 0;
};

// Parses text into out. On a malformed script returns false and sets error to
// "line N: what is wrong" (N counted from 1); out is then unspecified. A
// resource number defined twice for the same kind of resource is an error, and
// so is a second VERSIONINFO.
bool ParseResourceScript(const std::string& text, TResourceSet& out, std::string& error);
