#include "platform/TMDIChild.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <cassert>
#include <iterator>
#include <set>

#include "platform/Handles.h"
#include "platform/MenuBuilder.h"
#include "platform/TApplication.h"
#include "platform/TDecoratedMDIFrame.h"
#include "platform/TMDIClient.h"
#include "platform/WindowLink.h"

namespace {
// Children whose deletion is still pending (CloseWindow) and not yet done by
// someone else.
std::set<TMDIChild*>& liveChildren() {
  static std::set<TMDIChild*> s;
  return s;
}

// The frame around a child's client area. Closing it goes to the window
// object, which decides.
class TMDIChildFrame : public QMdiSubWindow {
 public:
  explicit TMDIChildFrame(QWidget* parent) : QMdiSubWindow(parent) {}
  TMDIChild* Owner() const { return dynamic_cast<TMDIChild*>(TWindow::FromWidget(widget())); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (TMDIChild* owner = Owner()) owner->CloseWindow();
  }
};
// Qt's system menu of a child frame, in Qt's order (separators left out),
// with the system command of each item; 0 for Qt's own "Stay on Top".
constexpr UINT kSystemMenuCommands[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};

// Names each system-menu item by its system command (its hint string, see
// MenuBuilder.h), and sends the ones that change the window's state through
// the window object's EvSysCommand instead of straight to Qt, so that a child
// can refuse them. Move and Size stay Qt's: they are done with the pointer.
void RouteSystemMenu(TMDIChildFrame* frame) {
  QMenu* menu = frame->systemMenu();
  if (!menu) return;
  int i = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    UINT command = i < int(std::size(kSystemMenuCommands)) ? kSystemMenuCommands[i] : 0;
    ++i;
    action->setData(int(command));
    if (command == SC_RESTORE || command == SC_MINIMIZE || command == SC_MAXIMIZE || command == SC_CLOSE) {
      QObject::disconnect(action, &QAction::triggered, frame, nullptr);
      QObject::connect(action, &QAction::triggered, frame, [frame, command] {
        if (TMDIChild* owner = frame->Owner()) owner->EvSysCommand(command, TPoint());
      });
    }
  }
  TrackMenuHints(menu);
}

// The area reports activations only while the frame is the active window;
// the frame hears of a child's coming and going directly.
void NotifyFrame() {
  TApplication* app = TApplication::Current();
  if (auto* frame = app ? dynamic_cast<TDecoratedMDIFrame*>(app->GetMainWindow()) : nullptr)
    frame->ActiveChildChanged();
}
}  // namespace

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow*, bool, TModule* module)
    : TFrameWindow(&parent, title, nullptr, false, module) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION |
               WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  liveChildren().insert(this);
}

TMDIChild::~TMDIChild() { liveChildren().erase(this); }

TMDIClient& TMDIChild::GetClient() const { return *static_cast<TMDIClient*>(Parent); }

QWidget* TMDIChild::CreateWidget(QWidget* parentWidget) {
  auto* area = qobject_cast<QMdiArea*>(parentWidget);
  assert(area && "an MDI child lives in an MDI client");
  if (!area) return nullptr;
  auto* frame = new TMDIChildFrame(nullptr);
  frame->setAttribute(Qt::WA_DeleteOnClose, false);
  Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (Attr.Style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (Attr.Style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  flags |= Qt::WindowCloseButtonHint;
  frame->setWindowFlags(flags);
  auto* inner = new TWindowWidget(nullptr);
  frame->setWidget(inner);
  area->addSubWindow(frame);
  RouteSystemMenu(frame);
  return inner;
}

QWidget* TMDIChild::FrameWidget() const {
  QWidget* inner = GetWidget();
  return inner ? inner->parentWidget() : nullptr;
}

bool TMDIChild::Create() {
  DWORD style = Attr.Style;
  // Shown below, once, in the state the style asks for.
  Attr.Style &= ~WS_VISIBLE;
  bool ok = TFrameWindow::Create();
  Attr.Style = style;
  if (!ok) return false;
  auto* frame = static_cast<QMdiSubWindow*>(FrameWidget());
  if (Attr.Style & WS_MAXIMIZE)
    frame->showMaximized();
  else if (Attr.Style & WS_VISIBLE)
    frame->show();
  GetClient().ActivateChild(*this);
  NotifyFrame();
  return HWindow != nullptr;
}

void TMDIChild::Destroy() {
  if (!HWindow) return;
  TFrameWindow::Destroy();
  NotifyFrame();
}

void TMDIChild::EvSysCommand(UINT cmdType, const TPoint&) {
  auto* frame = qobject_cast<QMdiSubWindow*>(FrameWidget());
  if (!frame) return;
  // The low four bits of a system command are the system's own.
  switch (cmdType & 0xFFF0) {
    case SC_RESTORE: frame->showNormal(); break;
    case SC_MINIMIZE: frame->showMinimized(); break;
    case SC_MAXIMIZE: frame->showMaximized(); break;
    case SC_CLOSE: CloseWindow(); break;
    case SC_NEXTWINDOW:
      if (QMdiArea* area = frame->mdiArea()) area->activateNextSubWindow();
      break;
    default: break;  // SC_SIZE, SC_MOVE: done with the pointer on the frame
  }
}

HMENU TMDIChild::GetSystemMenu(bool) const {
  auto* frame = qobject_cast<QMdiSubWindow*>(FrameWidget());
  return frame && frame->systemMenu() ? HandleOf(frame->systemMenu()) : nullptr;
}

void TMDIChild::CloseWindow() {
  if (!CanClose()) return;
  Destroy();
  // The object goes once control is back in the event loop: the close may
  // have come from inside its own frame's event handling.
  QMetaObject::invokeMethod(
      qApp, [self = this] {
        if (liveChildren().count(self)) delete self;
      },
      Qt::QueuedConnection);
}
