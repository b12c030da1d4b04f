// What stands behind the opaque handles of WinTypes.h. For platform/ only.
//
// A window handle is the address of the live QWidget that is the window. The
// handle is valid from the window's creation until its destruction; the window
// object clears its own handle when the widget goes away.
#pragma once

#include "WinTypes.h"

class QWidget;

inline QWidget* WidgetOf(HWND h) { return reinterpret_cast<QWidget*>(h); }
inline HWND HandleOf(QWidget* w) { return reinterpret_cast<HWND>(w); }

// A menu handle is the address of the QMenu that is the menu (a system menu
// or a popup); valid while that menu exists.
class QMenu;
inline QMenu* MenuOf(HMENU h) { return reinterpret_cast<QMenu*>(h); }
inline HMENU HandleOf(QMenu* m) { return reinterpret_cast<HMENU>(m); }
