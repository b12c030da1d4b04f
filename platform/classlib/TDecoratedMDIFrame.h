// The main frame: an MDI frame with decorations (toolbars, status bar) along
// its top, left, right and bottom edges, the MDI client filling the rest, a
// menu bar built from menu resources and the frame's accelerator table.
//
// Menu bar. Built from the frame's menu descriptor (or, without one, from
// all popups of menuResId), merged with the active MDI child's descriptor
// (TMenuDescr.h); rebuilt whenever the active child changes. Item labels
// keep their "&" mnemonic, and the shortcut text after the byte 0x08 shows
// right-aligned. Each popup asks its items' enablers along the command route
// just before it opens. With trackMenuSelection, the highlighted item's hint
// (the string numbered like its command; empty for popups) shows in the
// status bar, and is cleared when the menu closes.
//
// Accelerators. The frame's table (Attr.AccelTable) is active while the
// frame is the active window and no modal dialog is up; the active child's
// table as well, while that child is active, and before the frame's. A key
// that matches is taken before the focused control sees it (Ctrl+C included);
// its command goes to ExecuteCommand from the event loop right after the key
// event, so a disabled command does nothing. Keys are compared as Qt names
// them (QtKeyOfVirtualKey); with Ctrl held, Qt names a key of a non-Latin
// layout (Russian, Greek) by the Latin letter that the keymap's Latin layout
// puts on it, as its own shortcuts take it.
//
// Decorations. Insert places a decoration (a TControlBar on any edge, a
// TStatusBar at the bottom) and records the edge with it; inserting it
// again at another edge moves it there. The frame does not own its
// decorations: whoever made one deletes it, before or after the frame (one
// that outlives the frame has lost its window and its parent). A command whose number is a
// decoration's window identifier (Attr.Id) shows or hides it; its enabler
// checks the item while the decoration is shown. The layout follows at once.
//
// The frame and its parts need each other: the frame places its toolbar and
// status bar and builds its menus from the active MDI child's, while the
// toolbar shows its buttons' hints and runs their commands through the frame
// and a child tells the frame of its coming and going (TControlBar.cpp,
// TMDIChild.cpp include this header; this header includes neither).
//
// Command target. The route starts at the focused window when that lies in
// the active child (a pane of it, say), else at the active child, else at
// the focused window or the frame: commands of a child reach it whatever
// has the focus.
//
// The frame answers CM_EXITAPP by closing itself (CloseWindow). Closing the
// frame's window by the desktop does the same.
#pragma once

#include <memory>
#include <vector>

#include "platform/classlib/TFrameWindow.h"

class TMDIClient;
class TMDIChild;
class TStatusBar;
struct TDecoratedMDIFrameUi;

class TDecoratedMDIFrame : public TFrameWindow {
 public:
  enum TLocation { None = 0, Top = 0x100, Bottom = 0x200, Left = 0x400, Right = 0x800 };

  // clientWnd becomes the frame's child. module null: the program's.
  TDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& clientWnd, bool trackMenuSelection = false,
                     TModule* module = nullptr);
  ~TDecoratedMDIFrame() override;

  TMDIClient* GetClientWindow() const;

  // decoration must not belong to another frame. Before Create the
  // placement waits for creation; afterwards it is done at once (creating
  // the decoration's window if need be).
  void Insert(TWindow& decoration, TLocation location);
  TLocation GetLocation(const TWindow& decoration) const;
  // Lays the frame out again; Insert and the show/hide commands already do.
  void Layout();

  // Shows the hint of command id in the status bar: the string resource id,
  // loaded into a 128-byte buffer; -1 clears the hint.
  void SetHintCommand(int id);
  // The status bar among the decorations, or null.
  TStatusBar* GetStatusBar() const;
  bool GetTrackMenuSelection() const { return TrackMenuSelection; }

  bool Create() override;
  void SetupWindow() override;
  void Destroy() override;
  bool Find(TEventInfo& info) override;
  TWindow* GetCommandTarget() override;
  void IdleAction() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;

  // For the platform: the active child changed (or went); rebuilds the menu
  // bar.
  void ActiveChildChanged();
  // For the platform: offers a key to the active accelerator tables; true
  // when one of them took it. qtKey is a Qt::Key, with Qt::KeypadModifier's
  // bit for a key of the numeric keypad (as QtKeyOfVirtualKey gives it).
  bool TranslateAccelerator(int qtKey, bool ctrl, bool shift, bool alt, bool execute);

 protected:
  // A decoration deleted before the frame stops being one.
  void ChildRemoved(TWindow* child) override;

 private:
  struct TDecoration {
    TWindow* Window;
    TLocation Location;
  };
  void Place(TDecoration& d);
  void RebuildMenuBar();
  TDecoration* FindDecoration(const TWindow* w);
  TDecoration* DecorationWithId(int id);

  TResId MenuResId;
  bool TrackMenuSelection;
  std::vector<TDecoration> Decorations;
  // The Qt side of the frame: exists while the window does.
  std::unique_ptr<TDecoratedMDIFrameUi> Ui;
};
