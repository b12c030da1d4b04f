// A window object and, while it exists, its window.
//
// Lifetime. The object is constructed first, with no window: HWindow is null.
// Create makes the window (a Qt widget), sets HWindow, runs SetupWindow
// (which creates the child window objects' windows, in construction order)
// and shows the window if its style has WS_VISIBLE. Destroy (or the widget
// going away with its parent) destroys the window, the children's windows
// first, and sets HWindow back to null; the object lives on and may be
// created again. Deleting the object destroys its window and deletes its
// child window objects.
//
// Ownership. A window object constructed with a parent joins the parent's
// list of children, and the parent deletes it unless it was deleted first
// (a child's destructor leaves the list). A child that the parent disowns
// (DisownChild) stays in the list, for its window and the command route,
// but has another owner: a parent that goes first destroys its window and
// leaves it without a parent. The widget belongs to the object: code outside
// platform/ never sees it, only the opaque HWindow.
//
// Events. While the window exists, the widget's events arrive at the virtual
// handlers below (EvSize on resize, EvMouseMove on every pointer move, Paint
// for each paint); EvSysCommand and EvVScroll are reached through
// SendMessage (WinUser.h) and the platform's own controls. A handler that
// does not override calls the base version, which does the default
// processing.
//
// Commands. The object is a TEventHandler; its Find is the lookup of its
// response table (TResponseTable.h). TWindow's own table is empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/TEventHandler.h"
#include "platform/classlib/TPoint.h"
#include "platform/classlib/TRect.h"
#include "platform/classlib/TSize.h"
#include "platform/types/WinTypes.h"
#include "platform/types/WindowMessageTarget.h"

class QWidget;
class TApplication;
class TDC;
class TModule;
struct TWindowLink;

// Creation attributes, read by Create. Changes after creation have no effect
// unless a function says otherwise.
struct TWindowAttr {
  DWORD Style = WS_CHILD | WS_VISIBLE;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int W = 0;  // W and H both 0: the widget keeps its natural size
  int H = 0;
  int Id = 0;
  TResId AccelTable = 0;  // accelerator table number; 0 for none
};

class TWindow : public TEventHandler, public WindowMessageTarget {
 public:
  // parent may be null (a top-level window, or a decoration that gets its
  // parent on insertion). module null means the program's module.
  explicit TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // Null outside the window's life (before Create, after Destroy).
  HWND HWindow = nullptr;
  TWindowAttr Attr;

  TWindow* GetParent() const { return Parent; }
  // Moves the object under another parent (decorations on insertion). Only
  // before Create.
  void SetParent(TWindow* parent);
  TModule* GetModule() const { return Module; }
  TApplication* GetApplication() const;
  const std::vector<TWindow*>& GetChildren() const { return Children; }

  // Makes the window (see above). The parent's window must exist. Returns
  // false if the window could not be made. Does nothing and returns true when
  // the window already exists.
  virtual bool Create();
  // Destroys the window and the children's windows; HWindow becomes null at
  // once. The widget itself is deleted when control returns to the event
  // loop, so that Destroy is safe inside the widget's own event handling.
  virtual void Destroy();
  // Runs once the window exists, before it is shown. The base creates the
  // children's windows. Overrides call it first.
  virtual void SetupWindow();
  // Asked before the window closes; the base asks every child.
  virtual bool CanClose();
  // Closes the window as the user would: Destroy if CanClose agrees.
  virtual void CloseWindow();

  // Window-message handlers; see "Events" above.
  virtual void EvSize(UINT sizeType, const TSize& size);
  virtual void EvMouseMove(UINT modKeys, const TPoint& point);
  virtual void EvSysCommand(UINT cmdType, const TPoint& point);
  virtual void EvVScroll(UINT scrollCode, UINT thumbPos, HWND hWndCtl);
  // Paints the invalid part of the client area (rect), after the background
  // has been erased when erase is set. dc is valid only during the call.
  virtual void Paint(TDC& dc, bool erase, TRect& rect);

  // Operations on the window; each needs the window to exist unless it says
  // otherwise.
  // The caption; before creation it becomes the title Create uses. Its
  // bytes read as a path does (platform/widgets/PathText.h): a file's name
  // that is not UTF-8 shows as Latin-1, as in the panes.
  void SetCaption(const char* title);
  std::string GetCaption() const;
  void Show(int cmdShow);
  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  void UpdateWindow();
  // SWP_NOZORDER, SWP_NOMOVE and SWP_NOSIZE are understood; after is unused.
  bool SetWindowPos(HWND after, int x, int y, int w, int h, UINT flags);
  void SetFocus();
  // What assistive technology (a screen reader, over AT-SPI) reads for the
  // window: a name and a description (null for none), their bytes read as
  // the caption's are (PathText.h).
  // A change reaches the reader as a name or description change event;
  // the same text again sends nothing.
  void SetAccessibleText(const char* name, const char* description);
  // The system cursors IDC_WAIT (hourglass) and IDC_ARROW. The cursor shows
  // at once, over the whole program, until the arrow is set again. Works
  // with or without a window.
  void SetCursor(TModule* module, TResId cursorId);
  // The window's system menu (a menu handle for TMenu), or null when the
  // window has none. revert is not used.
  virtual HMENU GetSystemMenu(bool revert = false) const;

  // The messages that SendMessage brings to the window object (WinUser.h):
  // WM_COMMAND takes the frame's command route from this window
  // (TFrameWindow::RouteCommand: its enablers first, then this window, its
  // parents, the outermost frame above it, the application); a command that
  // the enablers disable does not run. WM_SYSCOMMAND goes to EvSysCommand, with
  // the point packed in lParam. Any other message is not handled.
  LRESULT WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override;
  HMENU WindowSystemMenu(bool revert) const override { return GetSystemMenu(revert); }

  // For the platform's widget classes: the widget behind the window. Create
  // calls it once; it makes the widget as a child of parentWidget (null for
  // a top-level window). The base makes a plain widget that paints through
  // Paint.
  virtual QWidget* CreateWidget(QWidget* parentWidget);
  // The widget that parents the children's widgets; by default the window's.
  virtual QWidget* ChildParentWidget() const;
  // The object whose window is widget (or null).
  static TWindow* FromWidget(const QWidget* widget);
  // The object whose window handle is wnd; null for a null handle or a
  // window that is not an object's (GetWindowPtr).
  static TWindow* FromHandle(HWND wnd);
  QWidget* GetWidget() const;

 protected:
  TWindow* Parent;
  std::string Title;
  TModule* Module;

 protected:
  // A child window object left this one (deleted, or moved to another
  // parent). Not called while this object itself is being destroyed.
  virtual void ChildRemoved(TWindow* child) { (void)child; }
  // child, one of this object's children, is owned by someone else from now
  // on: this object never deletes it (see "Ownership" above).
  void DisownChild(TWindow& child);

 private:
  friend struct TWindowLink;
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);
  void WidgetGone();

  std::vector<TWindow*> Children;
  bool DeletedWithParent = true;
  // The tie to the widget: exists exactly while HWindow is set.
  std::unique_ptr<TWindowLink> Link;
};
