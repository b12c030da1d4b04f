// A frame window: a window with a menu descriptor, an icon and an optional
// client window, and the command route.
//
// Command route. A command from a menu item, an accelerator or a toolbar
// button goes to the frame's ExecuteCommand. It first asks the command's
// enabler along the route (EnableCommand) and does nothing when the command
// is disabled; otherwise it offers the command to each object on the route:
// the command target (GetCommandTarget: the focused window, or for an MDI
// frame the active child) and its parents up to the frame, then the
// application. The first Find that answers takes it.
//
// Enable route. EnableCommand walks the same route and stops at the first
// enabler. When none answers, the command is enabled exactly when some object
// on the route has a handler for it; the check mark is left alone.
//
// A WM_COMMAND sent to a window (SendMessage) takes the same route, with the
// window it is sent to in place of the command target (RouteCommand).
#pragma once

#include "platform/classlib/TMenuDescr.h"
#include "platform/classlib/TWindow.h"

class TCommandEnabler;

class TFrameWindow : public TWindow {
 public:
  // clientWnd, if given, becomes a child of the frame; the frame owns it.
  // shrinkToClient is not used.
  TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd = nullptr, bool shrinkToClient = false,
               TModule* module = nullptr);

  TWindow* GetClientWindow() const { return ClientWnd; }

  // Copies descr. Takes effect on the menu bar at once if the window exists.
  void SetMenuDescr(const TMenuDescr& descr);
  // Null until a descriptor is set.
  const TMenuDescr* GetMenuDescr() const { return HasMenuDescr ? &MenuDescr : nullptr; }

  // The window's icon: icon resource iconId (module is not used: every
  // resource is the program's). Applied at once if the window exists.
  bool SetIcon(TModule* module, TResId iconId);

  // See the route above. ExecuteCommand returns true when a handler ran.
  bool ExecuteCommand(int id);
  void EnableCommand(TCommandEnabler& enabler);
  // The route from start: start and its parents up to frame, frame itself
  // (also when start is not below it), then the application; the enablers
  // on it are asked first and a disabled command does not run. Without a
  // frame, start and its parents, then the current application. Returns
  // true when a handler ran. start must not be null.
  static bool RouteCommand(TWindow* start, TFrameWindow* frame, int id);
  static void RouteEnable(TWindow* start, TFrameWindow* frame, TCommandEnabler& enabler);
  // The first object of the route. The base: the window object that has the
  // keyboard focus inside this frame, or the frame itself.
  virtual TWindow* GetCommandTarget();

  // Called whenever the program's event queue falls idle: brings the
  // decorations up to date. The base does nothing.
  virtual void IdleAction() {}

  bool Create() override;

 protected:
  virtual void MenuDescrChanged() {}
  // The widget that shows the window's icon and caption.
  virtual QWidget* FrameWidget() const;

  TWindow* ClientWnd;

 private:
  void ApplyIcon();

  TMenuDescr MenuDescr;
  bool HasMenuDescr = false;
  TResId IconId = 0;
};
