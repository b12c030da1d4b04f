// The window-system calls that the program makes outside the window
// classes: message boxes, system metrics, messages sent to a window handle,
// and the system menu.
#pragma once

#include "platform/types/WinTypes.h"

// A modal message box, owned by owner (null: no owner window, centred on the
// screen). type: MB_OK with one of MB_ICONHAND, MB_ICONASTERISK,
// MB_ICONEXCLAMATION (or no icon). Returns IDOK once the user closes it; 0,
// with no box, when owner is a stale or foreign handle (Handles.h). The
// texts' bytes read as a path does (PathText.h), so a file's name in them
// shows as in the panes.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// SM_CXBORDER and SM_CYBORDER: the width and height of a window border, 1
// pixel. 0 for any other index.
int GetSystemMetrics(int index);

// Sends msg to the window behind wnd and returns its answer; 0 for a null,
// stale or foreign handle or a message nobody knows. The widget answers
// first, then the window object behind it (WindowMessageTarget.h). Answered
// are:
// - whatever the window's widget answers as a WindowMessageTarget;
// - WM_COMMAND (wParam: the command) by the frame's command route, its
//   enablers asked first, starting at the window (TWindow::WindowMessage);
// - WM_SYSCOMMAND (wParam: the system command) by the window object's
//   EvSysCommand;
// - WM_MDIGETACTIVE sent to an MDI client: the active child's handle.
LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The window's system menu (see TWindow::GetSystemMenu); null when it has
// none or wnd names no window.
HMENU GetSystemMenu(HWND wnd, BOOL revert);
