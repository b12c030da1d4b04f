// The system menu of an MDI child frame, laid out as the system lays out a
// child window's: Restore, Move, Size, Minimize, Maximize, a separator,
// Close, a separator, Next. For platform/ only.
//
// The menu is Qt's own system menu of the frame, edited in place so that
// Qt's interactive move and size and its close key stay; Close's key is
// Ctrl+F4, as for every child window, whatever key the desktop binds to
// closing (Ctrl+W on X11). Each item carries its
// system-command number (SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE,
// SC_MAXIMIZE, SC_CLOSE, SC_NEXTWINDOW) as its command; its hint, the string
// of that number, shows in the status bar while it is highlighted. Choosing
// Restore, Minimize, Maximize, Close or Next (also Ctrl+F6 while the focus
// is in the child) hands its number to the frame's client widget through
// the sender that the window class gives (which sends WM_SYSCOMMAND to its
// window, EvSysCommand); Move and Size start Qt's pointer-driven move and
// size.
#pragma once

#include "platform/types/WinTypes.h"

class QMdiSubWindow;
class QWidget;

// Delivers system command to client, the frame's client widget at the time
// the item is chosen.
using TSysCommandSender = void (*)(QWidget* client, UINT command);

// frame->widget() must be the child's client widget (a window object's).
// Without a sender the items that go to the window do nothing, as for a
// client widget that no window object stands behind.
void MakeChildSystemMenu(QMdiSubWindow* frame, TSysCommandSender send = nullptr);
