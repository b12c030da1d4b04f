#include "platform/widgets/ChildSystemMenu.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "platform/widgets/MenuBuilder.h"

namespace {

// Qt's system menu holds, in this order, Restore, Move, Size, Minimize,
// Maximize and Stay on Top, a separator and Close.
constexpr UINT kLeadingCommands[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE};

void SendSysCommand(QMdiSubWindow* frame, TSysCommandSender send, UINT command) {
  if (QWidget* client = frame->widget(); client && send) send(client, command);
}

// The item goes through the window's system command instead of Qt's own
// slot.
void RouteToWindow(QAction* action, QMdiSubWindow* frame, TSysCommandSender send, UINT command) {
  action->disconnect(frame);
  QPointer<QMdiSubWindow> guard(frame);
  QObject::connect(action, &QAction::triggered, frame, [guard, send, command] {
    if (guard) SendSysCommand(guard, send, command);
  });
}

}  // namespace

void MakeChildSystemMenu(QMdiSubWindow* frame, TSysCommandSender send) {
  QMenu* menu = frame->systemMenu();
  if (!menu) return;
  const QList<QAction*> actions = menu->actions();

  std::size_t next = 0;
  QAction* close = nullptr;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    if (next < std::size(kLeadingCommands)) {
      const UINT command = kLeadingCommands[next++];
      a->setData(int(command));
      if (command != SC_MOVE && command != SC_SIZE) RouteToWindow(a, frame, send, command);
    } else if (a->isCheckable()) {
      menu->removeAction(a);  // Stay on Top: no such item on the system
    } else {
      close = a;
    }
  }
  if (close) {
    close->setData(int(SC_CLOSE));
    // Qt gives Close the desktop's close key (Ctrl+W on X11); a child
    // window closes with Ctrl+F4.
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    RouteToWindow(close, frame, send, SC_CLOSE);
  }
  menu->addSeparator();
  QAction* nextWindow = menu->addAction(QStringLiteral("Nex&t\tCtrl+F6"));
  nextWindow->setData(int(SC_NEXTWINDOW));
  // Ctrl+F6 while the focus is in the child, as the system's MDI children
  // take it.
  nextWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
  nextWindow->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  frame->addAction(nextWindow);
  QPointer<QMdiSubWindow> guard(frame);
  QObject::connect(nextWindow, &QAction::triggered, frame, [guard, send] {
    if (guard) SendSysCommand(guard, send, SC_NEXTWINDOW);
  });
  TrackMenuHints(menu);
}
