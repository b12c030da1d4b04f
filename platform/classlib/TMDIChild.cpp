#include "platform/classlib/TMDIChild.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindowStateChangeEvent>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <cassert>

#include "platform/widgets/ChildSystemMenu.h"
#include "platform/types/Handles.h"
#include "platform/classlib/TApplication.h"
#include "platform/classlib/TDecoratedMDIFrame.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/WindowLink.h"
#include "platform/system/WinUser.h"

namespace {
// The frame around a child's client area. Closing it goes to the window
// object, which decides.
class TMDIChildFrame : public QMdiSubWindow {
 public:
  explicit TMDIChildFrame(QWidget* parent) : QMdiSubWindow(parent) {}
  TMDIChild* Owner() const { return dynamic_cast<TMDIChild*>(TWindow::FromWidget(widget())); }

  // Set while the window object itself changes the frame's state, which no
  // one asks about.
  bool Overriding = false;
  // Set when the window object's default processing carried out SC_RESTORE.
  bool RestoreDone = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (TMDIChild* owner = Owner()) owner->CloseWindow();
  }

  // Every other way Qt has of restoring a maximised child (the area's
  // cascade and tile, a double click) becomes an SC_RESTORE for the window
  // object; if the object drops it, the frame goes back to maximised at once.
  void changeEvent(QEvent* event) override {
    QMdiSubWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || Overriding) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Qt's own passing states (an override) are no request to restore.
    if (change->isOverride()) return;
    if (!(change->oldState() & Qt::WindowMaximized) || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
      return;
    TMDIChild* owner = Owner();
    if (!owner || !owner->HWindow) return;
    RestoreDone = false;
    SendMessage(owner->HWindow, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (RestoreDone) return;
    Overriding = true;
    showMaximized();
    Overriding = false;
  }
};
// The area reports activations only while the frame is the active window;
// the frame hears of a child's coming and going directly.
void NotifyFrame() {
  TApplication* app = TApplication::Current();
  if (auto* frame = app ? dynamic_cast<TDecoratedMDIFrame*>(app->GetMainWindow()) : nullptr)
    frame->ActiveChildChanged();
}
// The system menu's commands reach the child as WM_SYSCOMMAND, as from any
// other sender.
void SendSysCommand(QWidget* client, UINT command) { SendMessage(HandleOf(client), WM_SYSCOMMAND, command, 0); }

}  // namespace

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow*, bool, TModule* module)
    : TFrameWindow(&parent, title, nullptr, false, module) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION |
               WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

TMDIChild::~TMDIChild() = default;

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
  MakeChildSystemMenu(frame, &SendSysCommand);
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
    case SC_RESTORE:
      if (auto* own = dynamic_cast<TMDIChildFrame*>(frame)) {
        own->RestoreDone = true;
        own->Overriding = true;
        frame->showNormal();
        own->Overriding = false;
      } else {
        frame->showNormal();
      }
      break;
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
      qApp, [self = this, alive = std::weak_ptr<const bool>(Alive)] {
        if (!alive.expired()) delete self;
      },
      Qt::QueuedConnection);
}
