// The application object: the program's module, its main window and its
// message loop. There is at most one at a time (Current()).
//
// Life: construct (which starts the window system if it is not running
// yet), Run, destroy. Run calls InitInstance, which calls the InitMainWindow
// hook, creates the main window and shows it, and then runs the message loop
// until the main window is destroyed; Run returns the loop's result. By the
// time Run returns, the main window object still exists but its HWindow is
// null. The destructor deletes the main window object.
//
// The application is the last stop of the command route (TFrameWindow.h):
// its Find is its response table's lookup. TApplication's own table is empty.
//
// The application and the window classes need each other, so their sources
// include each other's headers: the application builds, creates, shows and
// deletes its main window (TFrameWindow), and every window reaches the
// application as the end of the command route and tells it when the main
// window is destroyed (TWindow.cpp, TFrameWindow.cpp). Only the headers are
// kept apart: this one knows the frame by a declaration alone.
#pragma once

#include <memory>

#include "platform/classlib/TEventHandler.h"
#include "platform/classlib/TModule.h"

class TFrameWindow;
struct TApplicationSystem;

class TApplication : public TModule, public TEventHandler {
 public:
  // name is the module name, which the main frame shows as its caption. The
  // window system gets no command-line options: only the program's name.
  explicit TApplication(const char* name);
  ~TApplication() override;

  static TApplication* Current();

  // Runs InitInstance and the message loop; returns the loop's exit code.
  // Returns 1 at once when InitInstance fails.
  int Run();
  // Builds the main window (InitMainWindow), creates and shows it. False
  // when there is no main window or it cannot be created. Tests call this
  // and then drive the program without a message loop.
  virtual bool InitInstance();
  // The hook in which the program builds its main window and hands it to
  // SetMainWindow. The base makes a plain frame captioned with the name.
  virtual void InitMainWindow();
  void SetMainWindow(TFrameWindow* window);  // the application owns it
  TFrameWindow* GetMainWindow() const { return MainWindow; }

  // Runs whenever the message queue falls idle (and when tests call it):
  // the main window brings its decorations up to date.
  virtual void IdleAction();

  // Called by the main window when its window is destroyed: ends the loop.
  void MainWindowDestroyed();

 private:
  TFrameWindow* MainWindow = nullptr;
  std::unique_ptr<TApplicationSystem> System;
};
