#include "platform/classlib/TMDIClient.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/resources/CommandIds.h"
#include "platform/classlib/TMDIChild.h"

TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, nullptr, module) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
}

QWidget* TMDIClient::CreateWidget(QWidget* parentWidget) {
  auto* area = new QMdiArea(parentWidget);
  // A child's next-window command calls activateNextSubWindow, which follows this order:
  // activation history, not creation.
  area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  return area;
}

TMDIChild* TMDIClient::GetActiveMDIChild() const {
  auto* area = qobject_cast<QMdiArea*>(GetWidget());
  if (!area) return nullptr;
  // currentSubWindow, not activeSubWindow: the latter is null while a dialog
  // or message box has the focus, and the child is still the active one.
  QMdiSubWindow* sub = area->currentSubWindow();
  // While the frame's activation is still on its way from the window system
  // (a Wayland compositor gives the focus back after a dialog a moment
  // later), the area reports no current child although one was active and
  // will be again: the one activated last is the active child.
  if (!sub) {
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (!history.isEmpty()) sub = history.last();
  }
  if (!sub || sub->isHidden()) return nullptr;
  return dynamic_cast<TMDIChild*>(TWindow::FromWidget(sub->widget()));
}

LRESULT TMDIClient::WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  if (msg != WM_MDIGETACTIVE) return TWindow::WindowMessage(msg, wParam, lParam, handled);
  TMDIChild* child = GetActiveMDIChild();
  return child ? reinterpret_cast<LRESULT>(child->HWindow) : 0;
}

void TMDIClient::ActivateChild(TMDIChild& child) {
  auto* area = qobject_cast<QMdiArea*>(GetWidget());
  QWidget* inner = child.GetWidget();
  if (!area || !inner) return;
  // The child's own widget is the inner client area; the sub-window that the area manages is its
  // parent.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(inner->parentWidget())) area->setActiveSubWindow(sub);
}

const TResponseTable<TMDIClient>& TMDIClient::Table() {
  using T = TResponseTable<TMDIClient>;
  static const T table{
      T::EvCommand(CM_MDICASCADE, &TMDIClient::CmCascadeChildren),
      T::EvCommandEnable(CM_MDICASCADE, &TMDIClient::CmChildActionEnable),
      T::EvCommand(CM_MDITILE, &TMDIClient::CmTileChildren),
      T::EvCommandEnable(CM_MDITILE, &TMDIClient::CmChildActionEnable),
      T::EvCommand(CM_MDICLOSEALL, &TMDIClient::CmCloseChildren),
      T::EvCommandEnable(CM_MDICLOSEALL, &TMDIClient::CmChildActionEnable),
  };
  return table;
}

bool TMDIClient::Find(TEventInfo& info) { return Table().Find(this, info) || TWindow::Find(info); }

void TMDIClient::CmCascadeChildren() {
  if (auto* area = qobject_cast<QMdiArea*>(GetWidget())) area->cascadeSubWindows();
}

void TMDIClient::CmTileChildren() {
  if (auto* area = qobject_cast<QMdiArea*>(GetWidget())) area->tileSubWindows();
}

void TMDIClient::CmCloseChildren() {
  std::vector<TWindow*> children = GetChildren();
  // A child whose CanClose refuses stays open and the loop moves on. TMDIChild defers its deletion
  // to the event loop, so a closed child's object outlasts its window.
  for (TWindow* child : children)
    if (child->HWindow) child->CloseWindow();
}

void TMDIClient::CmChildActionEnable(TCommandEnabler& ce) {
  bool any = false;
  // Tests windows rather than the list's length: a child object can exist with a null HWindow, and
  // two such children alone give false.
  for (TWindow* child : GetChildren()) any = any || child->HWindow;
  ce.Enable(any);
}
