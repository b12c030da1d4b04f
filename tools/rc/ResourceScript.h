// The resource script: a small RC-like text language in which the program's
// resources are written (resources/mivra.rc), and its parser. The parser runs
// in the resource compiler (main.cpp here) during the build; the program only
// ever sees the tables the compiler generates from its result.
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
//             that names a key (platform/types/VirtualKey.h)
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

#include <functional>
#include <string>

#include "platform/resources/ResourceSet.h"

// Where a script is malformed: its line, counted from 1, and what is wrong.
struct TScriptFault {
  int line = 0;
  std::string message;
};

// Says whether a BITMAP or ICON statement may name this file (as written in
// the script). Without one, every file name is taken.
using TImageCheck = std::function<bool(const std::string& file)>;

// Parses text into out. On a malformed script returns false and fills fault;
// out is then unspecified. A resource number defined twice for the same kind
// of resource is an error, and so is a second VERSIONINFO, and so is an image
// that imageKnown refuses.
bool ParseResourceScript(const std::string& text, TResourceSet& out, TScriptFault& fault,
                         const TImageCheck& imageKnown = {});

// The same, with the fault given as "line N: what is wrong".
bool ParseResourceScript(const std::string& text, TResourceSet& out, std::string& error);
