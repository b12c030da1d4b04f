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
// is in the child) sends WM_SYSCOMMAND with its
// number to the frame's client window (EvSysCommand); Move and Size start
// Qt's pointer-driven move and size.
#pragma once

class QMdiSubWindow;

// frame->widget() must be the child's client widget (a window object's).
void MakeChildSystemMenu(QMdiSubWindow* frame);
