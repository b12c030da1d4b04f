// An MDI child window: a frame inside the MDI client, with its own caption,
// icon, menu descriptor (merged into the main frame's menu bar while the
// child is active) and accelerator table (Attr.AccelTable, active only while
// the child is the active one).
//
// Attr.Style: WS_MAXIMIZE shows the child maximised when it is created;
// without WS_MINIMIZEBOX / WS_MAXIMIZEBOX the frame offers no such buttons.
// A created child becomes the active child.
//
// HWindow is the child's client area (where its children and its painting
// live); the frame around it is the platform's. Closing the frame (its close
// button, its system menu) closes the window object as CloseWindow does: if
// CanClose agrees, the window is destroyed and the object deleted.
//
// System menu and commands: GetSystemMenu gives the frame's system menu, its
// items carrying the system-command numbers (SC_RESTORE, SC_MOVE, ...).
// EvSysCommand receives system commands sent to the window (WM_SYSCOMMAND);
// the base carries them out (restore, minimise, maximise, close, next
// window; size and move are left to the pointer).
#pragma once

#include "platform/TFrameWindow.h"

class TMDIClient;

class TMDIChild : public TFrameWindow {
 public:
  // clientWnd and shrinkToClient are accepted for the window's shape only.
  TMDIChild(TMDIClient& parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
            bool shrinkToClient = false, TModule* module = nullptr);
  ~TMDIChild() override;

  TMDIClient& GetClient() const;

  bool Create() override;
  // Destroys the window; the frame's menu bar and accelerators stop being
  // the child's at once.
  void Destroy() override;
  void EvSysCommand(UINT cmdType, const TPoint& point) override;
  HMENU GetSystemMenu(bool revert = false) const override;
  void CloseWindow() override;

  QWidget* CreateWidget(QWidget* parentWidget) override;

 protected:
  QWidget* FrameWidget() const override;
};
