// Moving the pointer in a window-layer test, on any platform.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace mivra_test {

// How long a move may take to come back from the window system. An X
// server answers within milliseconds; this only bounds a move that never
// comes, so that the test goes on and fails on what it then sees.
constexpr int kPointerWaitMs = 2000;

// Moves the real pointer to `at` in widget w's coordinates and returns once
// the window system has delivered that move to the application. The
// offscreen platform delivers it at once; an X server sends it back as an
// event a little later, so a test that looked right after QTest::mouseMove
// would see the state from before the move. A move to where the pointer
// already is delivers nothing and returns at once.
//
// A Wayland client cannot move the pointer (the compositor owns it): there
// the move is delivered to the window as the compositor would deliver it,
// through Qt's window-system input, and arrives at once.
inline void MovePointer(QWidget* w, QPoint at) {
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    QWidget* top = w->window();
    QTest::mouseMove(top->windowHandle(), w->mapTo(top, at));
    QApplication::processEvents();
    return;
  }
  const QPoint global = w->mapToGlobal(at);
  if (QCursor::pos() == global) {
    QApplication::processEvents();
    return;
  }
  struct Arrival : QObject {
    QPoint global;
    bool seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        const QPointF p = e->type() == QEvent::Enter ? static_cast<QEnterEvent*>(e)->globalPosition()
                                                     : static_cast<QMouseEvent*>(e)->globalPosition();
        if (p.toPoint() == global) seen = true;
      }
      return false;
    }
  } arrival;
  arrival.global = global;
  qApp->installEventFilter(&arrival);
  QTest::mouseMove(w, at);
  (void)QTest::qWaitFor([&] { return arrival.seen; }, kPointerWaitMs);
  qApp->removeEventFilter(&arrival);
  QApplication::processEvents();
}

}  // namespace mivra_test
