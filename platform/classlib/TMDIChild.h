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
// System menu and commands: GetSystemMenu gives the frame's system menu (a
// QMenu behind the HMENU), laid out as ChildSystemMenu.h describes. Each item
// carries its system-command number as its command (CommandIdOf in
// MenuBuilder.h), so that browsing the menu shows the hints 61440... in the
// status bar. Restore, Minimize, Maximize, Close and Next from that menu
// arrive at EvSysCommand, as do system commands sent to the window
// (WM_SYSCOMMAND). The base EvSysCommand carries them out (restore, minimise,
// maximise, close, next window); an override that does not call it refuses
// the command. Move and Size are done by the frame itself.
#pragma once

#include <memory>

#include "platform/classlib/TFrameWindow.h"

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

 private:
  // Lives exactly as long as the object: a deletion deferred by CloseWindow
  // holds it weakly and finds it expired once someone else has deleted the
  // object, even if a newer child now stands at the same address.
  std::shared_ptr<const bool> Alive = std::make_shared<const bool>(true);
};
