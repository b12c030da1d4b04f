#include "platform/classlib/TFrameWindow.h"

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>
#include <QWidget>
#include <cassert>
#include <map>

#include "platform/resources/Resources.h"
#include "platform/classlib/TApplication.h"
#include "platform/classlib/TCommandEnabler.h"

namespace {
// The window object nearest to widget: widget's own, or that of the closest
// ancestor that has one.
TWindow* WindowAt(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (TWindow* w = TWindow::FromWidget(widget)) return w;
  return nullptr;
}
}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool, TModule* module)
    : TWindow(parent, title, module), ClientWnd(clientWnd) {
  Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  if (ClientWnd) ClientWnd->SetParent(this);
}

void TFrameWindow::SetMenuDescr(const TMenuDescr& descr) {
  MenuDescr = descr;
  HasMenuDescr = true;
  MenuDescrChanged();
}

bool TFrameWindow::SetIcon(TModule*, TResId iconId) {
  IconId = iconId;
  ApplyIcon();
  return true;
}

QWidget* TFrameWindow::FrameWidget() const { return GetWidget(); }

void TFrameWindow::ApplyIcon() {
  QWidget* w = FrameWidget();
  if (!w || !IconId) return;
  // One icon object per resource for the whole run: the scaled pixmaps that
  // an icon caches are keyed by the icon, so a new one for every window
  // would leave another set behind each time.
  static std::map<TResId, QIcon> icons;
  auto it = icons.find(IconId);
  if (it == icons.end()) {
    std::string path = FindIconResPath(IconId);
    if (path.empty()) return;
    it = icons.emplace(IconId, QIcon(QString::fromStdString(path))).first;
  }
  w->setWindowIcon(it->second);
}

bool TFrameWindow::Create() {
  if (!TWindow::Create()) return false;
  ApplyIcon();
  return true;
}

TWindow* TFrameWindow::GetCommandTarget() {
  QWidget* focus = QApplication::focusWidget();
  QWidget* mine = FrameWidget();
  if (focus && mine && focus->window() == mine->window())
    if (TWindow* w = WindowAt(focus)) return w;
  return this;
}

namespace {
// Offers info to target and its parents up to frame, then to the
// application. frame, when given, is always visited, even when target is not
// below it.
bool Route(TWindow* target, TFrameWindow* frame, TEventInfo& info) {
  assert(target != nullptr);
  bool frameSeen = false;
  for (TWindow* w = target; w; w = w->GetParent()) {
    if (w->Find(info)) return true;
    if (w == frame) {
      frameSeen = true;
      break;
    }
  }
  if (frame && !frameSeen && frame->Find(info)) return true;
  TApplication* app = frame ? frame->GetApplication() : TApplication::Current();
  return app && app->Find(info);
}
}  // namespace

void TFrameWindow::RouteEnable(TWindow* start, TFrameWindow* frame, TCommandEnabler& enabler) {
  TEventInfo info(enabler.GetId(), &enabler);
  if (!Route(start, frame, info)) enabler.SetRouteDefault(info.HandlerFound);
}

bool TFrameWindow::RouteCommand(TWindow* start, TFrameWindow* frame, int id) {
  TCommandEnabler enabler(id);
  RouteEnable(start, frame, enabler);
  if (!enabler.GetEnabled()) return false;
  TEventInfo info(id);
  return Route(start, frame, info);
}

void TFrameWindow::EnableCommand(TCommandEnabler& enabler) { RouteEnable(GetCommandTarget(), this, enabler); }

bool TFrameWindow::ExecuteCommand(int id) { return RouteCommand(GetCommandTarget(), this, id); }
