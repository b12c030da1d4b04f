// The MDI client: the area of an MDI frame in which the MDI children live.
// It fills the frame's space that the decorations leave.
//
// Its children are the MDI child window objects (TMDIChild) made with it as
// parent; it owns them. The active child is the one the area shows as
// current, and stays so while a dialog or message box has the focus.
//
// It answers the MDI commands cascade (24361), tile (24362) and close all
// (24365), enabled while a child exists.
//
// The client and its children need each other, as the system's MDI client
// and children do: the client finds, activates and arranges its children,
// and a child makes its window inside its client's area. Their sources
// include each other's headers; the headers know each other by declarations.
#pragma once

#include "platform/classlib/TResponseTable.h"
#include "platform/classlib/TWindow.h"

class TMDIChild;

class TMDIClient : public TWindow {
 public:
  explicit TMDIClient(TModule* module = nullptr);

  // The active child, or null when there is none (or its window is gone).
  TMDIChild* GetActiveMDIChild() const;
  // Makes child's window the active one. child must be created.
  void ActivateChild(TMDIChild& child);

  bool Find(TEventInfo& info) override;
  QWidget* CreateWidget(QWidget* parentWidget) override;
  // Answers WM_MDIGETACTIVE with the active child's handle (null for none),
  // and the rest as every window does.
  LRESULT WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override;

 private:
  static const TResponseTable<TMDIClient>& Table();
  void CmCascadeChildren();
  void CmTileChildren();
  void CmCloseChildren();
  void CmChildActionEnable(TCommandEnabler& ce);
};
