// What stands behind the opaque handles of WinTypes.h. For platform/ only.
//
// Window handles. A window handle is a number from the window handle table,
// handed out the first time a widget's handle is asked for and never reused
// while the program runs. It names that widget until the widget is deleted
// or its window is destroyed (RetireHandles); from then on it is stale and
// names nothing, as does any number that the table never handed out, so a
// stale handle can never reach a newer window.
//
// Checked calls. The window and GDI calls look every handle up. The null
// handle is the ordinary "none" and fails quietly; a stale or foreign handle
// makes the call fail as the system's does (FALSE, 0 or null) and counts a
// warning (BadHandleWarnings), which is logged and never asserted, so that a
// fault of this kind shows in tests and logs without ending the program.
#pragma once

#include "platform/types/WinTypes.h"

class QWidget;

// The live widget behind h; null for the null handle, and null with a
// counted warning naming call for a stale or foreign handle.
QWidget* WidgetOf(HWND h, const char* call = "a window call");
// The widget's handle, made on first use; null for a null widget and for a
// widget whose handle was retired.
HWND HandleOf(QWidget* w);
// Makes the handles of root and of every widget inside it stale at once
// (a window being destroyed, whose widgets are deleted later).
void RetireHandles(QWidget* root);

// Counts a call that was given a stale or foreign handle of kind ("window",
// "device context") and logs it.
void WarnBadHandle(const char* kind, const void* handle, const char* call);
// The number of such warnings since the program started (for tests, which
// compare it before and after a call).
int BadHandleWarnings();

// Menu handles. A menu handle is a number from the menu handle table, handed
// out the first time a QMenu's handle (a system menu's or a popup's) is
// asked for; it names that menu while the menu exists and nothing after.
// Window and menu handles are numbered from one count, so that a window's
// handle given as a menu's names no menu, and the other way round.
class QMenu;
// The live menu behind h; null for the null handle, and null with a counted
// warning naming call for a stale or foreign handle.
QMenu* MenuOf(HMENU h, const char* call = "a menu call");
// The menu's handle, made on first use; null for a null menu.
HMENU HandleOf(QMenu* m);
