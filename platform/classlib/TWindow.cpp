/*
 * Joins each window object to the Qt widget behind it. Create makes the widget and ties it to the
 * object through a TWindowLink. From then on an event filter carries resizes and pointer moves to
 * the virtual handlers, and the plain widget's paintEvent calls Paint. The tie is cut before the
 * object gives up its widget, so late Qt events find no owner, and a widget that goes by itself
 * reports back through WidgetGone. HWindow and Link are set and cleared together, and most
 * operations do nothing without a widget.
 */
#include "platform/classlib/TWindow.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cassert>

#include "platform/system/GdiObjects.h"
#include "platform/types/Handles.h"
#include "platform/widgets/PathText.h"
#include "platform/classlib/TApplication.h"
#include "platform/classlib/TDC.h"
#include "platform/classlib/TFrameWindow.h"
#include "platform/classlib/TModule.h"
#include "platform/classlib/WindowLink.h"

namespace {
// Reads buttons(), the buttons held during the event, because a move event has no button of its
// own. A drag with the left button and Shift gives MK_LBUTTON | MK_SHIFT.
UINT KeyFlagsOf(const QMouseEvent* e) {
  UINT flags = 0;
  if (e->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (e->buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (e->buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (e->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}
}  // namespace

// An MDI child's widget sits inside a QMdiSubWindow, and that is what must be shown, hidden or
// deleted. The widget() test leaves out the sub window's other child widgets. Null gives null.
QWidget* OuterWidgetOf(QWidget* widget) {
  if (auto* sub = widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
      sub && sub->widget() == widget)
    return sub;
  return widget;
}

UINT SizeTypeOf(const QWidget* widget) {
  const QWidget* frame = widget->isWindow() ? widget : nullptr;
  if (!frame)
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(widget->parentWidget()); sub && sub->widget() == widget)
      frame = sub;
  if (!frame) return SIZE_RESTORED;
  // Minimized is tested first because Qt can keep the maximized state set on a minimized window.
  if (frame->isMinimized()) return SIZE_MINIMIZED;
  if (frame->isMaximized()) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

// As a child of the widget, the forwarder is deleted with it.
TEventForwarder::TEventForwarder(QWidget* widget, TWindow* owner) : QObject(widget), Owner(owner) {
  widget->installEventFilter(this);
}

bool TEventForwarder::eventFilter(QObject* watched, QEvent* event) {
  if (!Owner || watched != parent()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Resize: {
      auto* e = static_cast<QResizeEvent*>(event);
      Owner->EvSize(SizeTypeOf(widget), TSize(e->size().width(), e->size().height()));
      break;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      QPoint p = e->position().toPoint();
      Owner->EvMouseMove(KeyFlagsOf(e), TPoint(p.x(), p.y()));
      break;
    }
    default:
      break;
  }
  // False lets the widget go on to handle the event itself; the handlers above only see it first.
  return false;
}

TWindowLink::TWindowLink(TWindow* owner, QWidget* widget)
    : Widget(widget), Forwarder(new TEventForwarder(widget, owner)) {
  SetWindowMessageTarget(widget, owner);
  Gone = QObject::connect(widget, &QObject::destroyed, [owner] { owner->WidgetGone(); });
}

TWindowLink::~TWindowLink() {
  // Must come first: the widget is often deleted after the link, when owner may no longer exist,
  // and the connection would still call it.
  QObject::disconnect(Gone);
  if (Widget) {
    Forwarder->Owner = nullptr;
    SetWindowMessageTarget(Widget, nullptr);
    if (auto* plain = qobject_cast<TWindowWidget*>(Widget.data())) plain->Owner = nullptr;
  }
}

TWindowWidget::TWindowWidget(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends moves only while a button is held, and EvMouseMove would miss the
  // rest.
  setMouseTracking(true);
  // The class background of every window: the system window colour.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TWindowWidget::paintEvent(QPaintEvent* event) {
  if (!Owner) return;
  QPainter painter(this);
  TDeviceContext context(this, &painter);
  TDC dc(context.Handle());
  QRect r = event->rect();
  // QRect's right() and bottom() are inclusive, TRect's are exclusive: an area 10 pixels wide at 0
  // has right() 9 and becomes 0 to 10.
  TRect rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  Owner->Paint(dc, true, rect);
}

// ---------------------------------------------------------------------------

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Title(title ? title : ""), Module(module ? module : &GlobalModule()) {
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  if (Link) {
    // Deleting the object takes the window with it at once: nothing of the
    // object may be reached from a widget that outlives it.
    QWidget* outer = OuterWidgetOf(Link->Widget);
    // The children let go of their widgets while these still exist; deleting outer below takes the
    // widgets inside it along.
    for (TWindow* child : Children) child->Destroy();
    Link.reset();
    HWindow = nullptr;
    delete outer;
  }
  // Children delete themselves from the list as they go; those owned
  // elsewhere are only let go.
  while (!Children.empty()) {
    TWindow* child = Children.back();
    if (child->DeletedWithParent) {
      delete child;
    } else {
      Children.pop_back();
      child->Parent = nullptr;
    }
  }
  if (Parent) Parent->RemoveChild(this);
}

void TWindow::DisownChild(TWindow& child) {
  assert(child.Parent == this);
  child.DeletedWithParent = false;
}

void TWindow::SetParent(TWindow* parent) {
  // The widget's parent is chosen in Create, so a later change here would leave the widget under
  // the old one.
  assert(!HWindow);
  if (Parent == parent) return;
  if (Parent) Parent->RemoveChild(this);
  Parent = parent;
  if (Parent) Parent->AddChild(this);
}

void TWindow::AddChild(TWindow* child) { Children.push_back(child); }

// When the parent is already in its destructor, the ChildRemoved called here is TWindow's own,
// since the derived part has gone.
void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
  ChildRemoved(child);
}

TApplication* TWindow::GetApplication() const { return TApplication::Current(); }

TWindow* TWindow::FromWidget(const QWidget* widget) {
  // The window object is the target its link ties to the widget.
  return dynamic_cast<TWindow*>(WindowMessageTargetOf(widget));
}

TWindow* TWindow::FromHandle(HWND wnd) { return FromWidget(WidgetOf(wnd, "TWindow::FromHandle")); }

QWidget* TWindow::GetWidget() const { return Link ? Link->Widget.data() : nullptr; }

QWidget* TWindow::CreateWidget(QWidget* parentWidget) { return new TWindowWidget(parentWidget); }

QWidget* TWindow::ChildParentWidget() const { return GetWidget(); }

bool TWindow::Create() {
  if (HWindow) return true;
  QWidget* parentWidget = nullptr;
  if (Parent) {
    assert(Parent->HWindow && "a child's window needs its parent's");
    if (!Parent->HWindow) return false;
    parentWidget = Parent->ChildParentWidget();
  }
  QWidget* widget = CreateWidget(parentWidget);
  if (!widget) return false;
  // Link and HWindow must be set before SetupWindow, because each child's Create checks its
  // parent's HWindow and asks it for a widget.
  Link = std::make_unique<TWindowLink>(this, widget);
  HWindow = HandleOf(widget);
  if (auto* plain = qobject_cast<TWindowWidget*>(widget)) plain->Owner = this;
  // One non-zero value is enough: W 200 with H 0 asks for a height of 0. A top-level window takes
  // only the size; X and Y are not used.
  if (Attr.W || Attr.H) {
    if (widget->isWindow())
      widget->resize(Attr.W, Attr.H);
    else
      widget->setGeometry(Attr.X, Attr.Y, Attr.W, Attr.H);
  }
  if (!Title.empty()) SetCaption(Title.c_str());
  SetupWindow();
  // SetupWindow may have destroyed the window, so HWindow is tested again; Create then returns
  // false. The widget pointer still holds, as Destroy only defers the deletion.
  if (HWindow && (Attr.Style & WS_VISIBLE)) widget->show();
  return HWindow != nullptr;
}

void TWindow::SetupWindow() {
  // Copy: a child's creation may construct further children.
  std::vector<TWindow*> children = Children;
  // A child that fails to be created does not stop the others, nor this window's own creation.
  for (TWindow* child : children)
    if (!child->HWindow) child->Create();
}

void TWindow::Destroy() {
  if (!HWindow) return;
  for (TWindow* child : Children) child->Destroy();
  QWidget* widget = OuterWidgetOf(Link->Widget);
  // Cut before hide, so that nothing the hiding sets off reaches the object. The null HWindow
  // makes a second Destroy do nothing.
  Link.reset();
  HWindow = nullptr;
  if (widget) {
    // The widgets go later; their handles go now, as the window does.
    RetireHandles(widget);
    widget->hide();
    widget->deleteLater();
  }
  if (TApplication* app = GetApplication(); app && app->GetMainWindow() == this) app->MainWindowDestroyed();
}

// Runs while the widget is being destroyed, so it only clears the object's state. Children whose
// own widgets went earlier have a null HWindow and are skipped.
void TWindow::WidgetGone() {
  for (TWindow* child : Children)
    if (child->HWindow) child->WidgetGone();
  Link.reset();
  HWindow = nullptr;
}

// Stops at the first child that refuses, so later ones are not asked. Children without a window
// have no say.
bool TWindow::CanClose() {
  for (TWindow* child : Children)
    if (child->HWindow && !child->CanClose()) return false;
  return true;
}

void TWindow::CloseWindow() {
  if (CanClose()) Destroy();
}

void TWindow::EvSize(UINT, const TSize&) {}
void TWindow::EvMouseMove(UINT, const TPoint&) {}
void TWindow::EvSysCommand(UINT, const TPoint&) {}
void TWindow::EvVScroll(UINT, UINT, HWND) {}
void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::SetCaption(const char* title) {
  Title = title ? title : "";
  QWidget* w = GetWidget();
  if (!w) return;
  w->setWindowTitle(PathText(Title));
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->widget() == w)
    sub->setWindowTitle(w->windowTitle());
}

std::string TWindow::GetCaption() const { return Title; }

void TWindow::Show(int cmdShow) {
  QWidget* w = GetWidget();
  if (!w) return;
  w = OuterWidgetOf(w);
  switch (cmdShow) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_SHOWMINIMIZED: w->showMinimized(); break;
    case SW_SHOWNORMAL: w->showNormal(); break;
    default: w->show(); break;
  }
}

void TWindow::Invalidate(bool) {
  // The background is always erased: every widget of ours fills it before
  // it paints.
  if (QWidget* w = GetWidget()) w->update();
}

void TWindow::InvalidateRect(const TRect& rect, bool) {
  if (QWidget* w = GetWidget()) w->update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void TWindow::UpdateWindow() {
  // Unlike update, which waits for the event loop, repaint runs Paint before it returns, so this
  // must not be called from within Paint.
  if (QWidget* w = GetWidget()) w->repaint();
}

bool TWindow::SetWindowPos(HWND, int x, int y, int w, int h, UINT flags) {
  QWidget* widget = GetWidget();
  if (!widget) return false;
  if (!(flags & SWP_NOMOVE)) widget->move(x, y);
  // Negative sizes count as 0: a width of -5 becomes 0.
  if (!(flags & SWP_NOSIZE)) widget->resize(std::max(w, 0), std::max(h, 0));
  return true;
}

void TWindow::SetFocus() {
  if (QWidget* w = GetWidget()) w->setFocus();
}

void TWindow::SetAccessibleText(const char* name, const char* description) {
  QWidget* w = GetWidget();
  if (!w) return;
  const auto text = [](const char* bytes) { return PathText(bytes ? bytes : ""); };
  // Only a real change is announced.
  if (const QString n = text(name); w->accessibleName() != n) w->setAccessibleName(n);
  if (const QString d = text(description); w->accessibleDescription() != d) w->setAccessibleDescription(d);
}

void TWindow::SetCursor(TModule*, TResId cursorId) {
  // One level of override at most, so that any number of hourglasses is
  // undone by one arrow.
  static bool waiting = false;
  // Qt stacks override cursors. For wait, wait, arrow, the first call pushes one, the second does
  // nothing and the arrow pops it. The flag is shared by every window; other cursor numbers are
  // ignored.
  if (cursorId == IDC_WAIT && !waiting) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waiting = true;
  } else if (cursorId == IDC_ARROW && waiting) {
    QApplication::restoreOverrideCursor();
    waiting = false;
  }
}

HMENU TWindow::GetSystemMenu(bool) const { return nullptr; }

// handled is only ever cleared here, so the caller must pass it in as true.
LRESULT TWindow::WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  switch (msg) {
    case WM_COMMAND: {
      // The frame's command route, from this window: the outermost frame
      // window above it (or this window itself) is the frame of that route.
      TFrameWindow* frame = nullptr;
      // The walk does not stop at the first frame, so the last one found, the outermost, wins;
      // frame stays null when there is none.
      for (TWindow* w = this; w; w = w->GetParent())
        if (auto* f = dynamic_cast<TFrameWindow*>(w)) frame = f;
      // Only the low word is the command: a wParam of 0x15F29 routes 0x5F29, which is 24361.
      TFrameWindow::RouteCommand(this, frame, LOWORD(LPARAM(wParam)));
      return 0;
    }
    case WM_SYSCOMMAND:
      // x is the low word and y the high word: 0x00140032 gives the point (50, 20).
      EvSysCommand(UINT(wParam), TPoint(LOWORD(lParam), HIWORD(lParam)));
      return 0;
    default:
      handled = false;
      return 0;
  }
}
