// The records of the program's resources: menus, accelerator tables and
// dialog templates as the resource compiler (tools/rc) reads them from the
// script and the program looks them up (Resources.h). Plain data, no Qt.
#pragma once

#include <string>
#include <vector>

#include "platform/types/WinTypes.h"

// One entry of a menu resource: an item, a popup or a separator.
struct TMenuItemRes {
  enum Kind { Item, Popup, Separator };
  Kind kind = Item;
  int id = 0;         // command of an Item; 0 for popups and separators
  std::string text;   // label with its "&" mnemonic; for an Item with a shortcut,
                      // the byte 0x08 followed by the shortcut text
  bool checked = false;
  bool grayed = false;
  std::vector<TMenuItemRes> items;  // a Popup's entries, in order
  friend bool operator==(const TMenuItemRes&, const TMenuItemRes&) = default;
};

struct TMenuRes {
  int id = 0;
  std::vector<TMenuItemRes> popups;  // the menu bar's popups, in order
  friend bool operator==(const TMenuRes&, const TMenuRes&) = default;
};

// One accelerator. key is a virtual-key code: for letters and digits the
// upper-case ASCII code ('O' for Ctrl+O); QtKeyOfVirtualKey (VirtualKey.h)
// gives its Qt key, which is never 0 for a compiled table.
struct TAccelRes {
  int key = 0;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  int command = 0;
  bool noInvert = false;  // no menu-bar highlight
  friend bool operator==(const TAccelRes&, const TAccelRes&) = default;
};

struct TAccelTableRes {
  int id = 0;
  std::vector<TAccelRes> entries;
  friend bool operator==(const TAccelTableRes&, const TAccelTableRes&) = default;
};

// A control of a dialog template. Coordinates are dialog units.
struct TDialogItemRes {
  std::string windowClass;  // "STATIC", "BUTTON", ...
  int id = -1;
  std::string text;         // for an SS_ICON static: the icon's number in decimal
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD style = 0;          // WS_*, SS_*, BS_* bits, WS_CHILD | WS_VISIBLE included
  friend bool operator==(const TDialogItemRes&, const TDialogItemRes&) = default;
};

struct TDialogRes {
  int id = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;
  std::string caption;
  std::string fontName;
  int fontPoints = 0;
  std::vector<TDialogItemRes> items;  // in template order
  friend bool operator==(const TDialogRes&, const TDialogRes&) = default;
};
