// Window objects and their windows: the handle's life, creation order,
// events reaching the handlers, painting through a device context.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <string>

#include "platform/system/GdiObjects.h"
#include "platform/types/Handles.h"
#include "platform/classlib/TApplication.h"
#include "platform/classlib/TDC.h"
#include "platform/classlib/TFrameWindow.h"

namespace {

// Probe windows append a word to this shared log as they are created, set up, sized, painted,
// moved over and destroyed, and the tests compare it with the order they expect. Child objects are
// made with new and handed to a parent, which deletes them; their windows appear only when the
// parent's Create runs. Because destructors log too, the log is emptied before each test, and
// again inside a test when earlier entries do not matter.
std::string events;

class TProbe : public TWindow {
 public:
  TProbe(TWindow* parent, std::string name) : TWindow(parent), Name(std::move(name)) {}
  ~TProbe() override { events += "~" + Name + " "; }
  // Logs before the base call, so the entries of children created inside it follow this window's
  // own.
  bool Create() override {
    events += "create:" + Name + " ";
    return TWindow::Create();
  }
  // Logs after the base call, so a child's setup entry comes before its parent's. The two orders
  // together make the log show nesting.
  void SetupWindow() override {
    TWindow::SetupWindow();
    events += "setup:" + Name + " ";
  }
  void EvSize(UINT, const TSize& size) override {
    events += "size:" + Name + ":" + std::to_string(size.cx) + "x" + std::to_string(size.cy) + " ";
  }
  void EvMouseMove(UINT, const TPoint& p) override {
    events += "move:" + Name + ":" + std::to_string(p.x) + "," + std::to_string(p.y) + " ";
  }
  void Paint(TDC& dc, bool erase, TRect&) override {
    // Paints the left half red through the device context's painter.
    TDeviceContext* context = TDeviceContext::FromHandle(dc);
    // A failure returns from Paint before the log entry is written, so a test that compares the
    // log fails as well.
    ASSERT_TRUE(context && context->Painter);
    QWidget* w = WidgetOf(HWindow);
    context->Painter->fillRect(0, 0, w->width() / 2, w->height(), Qt::red);
    events += std::string("paint:") + Name + (erase ? ":erase " : " ");
  }
  std::string Name;
};

class WindowLife : public ::testing::Test {
 protected:
  // Also drops what the previous test's windows logged in their destructors after its last check.
  void SetUp() override { events.clear(); }
};

TEST_F(WindowLife, HandleExistsOnlyBetweenCreateAndDestroy) {
  TFrameWindow frame(nullptr, "Life");
  auto* pane = new TProbe(&frame, "pane");
  // Constructing the objects, even with a parent, makes no window.
  EXPECT_EQ(frame.HWindow, nullptr);
  EXPECT_EQ(pane->HWindow, nullptr);
  ASSERT_TRUE(frame.Create());
  ASSERT_NE(pane->HWindow, nullptr);
  // The mapping must hold both ways: handle to widget, and widget back to the same object.
  EXPECT_EQ(TWindow::FromWidget(WidgetOf(pane->HWindow)), pane);
  EXPECT_EQ(WidgetOf(pane->HWindow)->parentWidget(), WidgetOf(frame.HWindow));
  frame.Destroy();
  EXPECT_EQ(frame.HWindow, nullptr);
  EXPECT_EQ(pane->HWindow, nullptr) << "the children's windows go first";
  // The object lives on and can make its window again.
  ASSERT_TRUE(frame.Create());
  EXPECT_NE(pane->HWindow, nullptr);
}

TEST_F(WindowLife, WidgetDeletedWithItsParentClearsTheHandle) {
  TFrameWindow frame(nullptr, "Life");
  auto* pane = new TProbe(&frame, "pane");
  auto* leaf = new TProbe(pane, "leaf");
  ASSERT_TRUE(frame.Create());
  // Deletes the Qt widget behind the object's back. Qt deletes the leaf's widget along with it, so
  // both objects must drop their handles or they would point at freed widgets. The objects
  // themselves stay alive and still belong to the frame.
  delete WidgetOf(pane->HWindow);
  EXPECT_EQ(pane->HWindow, nullptr);
  EXPECT_EQ(leaf->HWindow, nullptr);
  EXPECT_NE(frame.HWindow, nullptr);
}

TEST_F(WindowLife, ChildrenAreCreatedInOrderBeforeTheFirstSize) {
  TFrameWindow frame(nullptr, "Order");
  auto* left = new TProbe(&frame, "left");
  // No pointer is kept, since the parent object owns the child.
  new TProbe(left, "inner");
  new TProbe(&frame, "right");
  left->Attr.W = 40;
  left->Attr.H = 30;
  ASSERT_TRUE(frame.Create());
  frame.Show(SW_SHOW);
  QApplication::processEvents();
  // Compares only what was logged before the first size entry. Inner is complete before left's
  // setup is logged, and right starts only after left is done.
  EXPECT_EQ(events.substr(0, events.find("size:")),
            "create:left create:inner setup:inner setup:left create:right setup:right ");
  EXPECT_NE(events.find("size:left:40x30 "), std::string::npos);
}

TEST_F(WindowLife, DeletingTheParentDeletesChildObjectsOnce) {
  auto* frame = new TFrameWindow(nullptr, "Owner");
  auto* first = new TProbe(frame, "first");
  new TProbe(frame, "second");
  ASSERT_TRUE(frame->Create());
  delete first;  // a child deleted on its own leaves its parent's list
  // Discards the entry that deleting first has just logged, so the log holds only what the frame's
  // destructor causes.
  events.clear();
  delete frame;
  // The exact match also shows that first was not destroyed a second time.
  EXPECT_EQ(events, "~second ");
}

TEST_F(WindowLife, EventsReachTheHandlersAndPaintUsesTheDeviceContext) {
  TFrameWindow frame(nullptr, "Events");
  auto* pane = new TProbe(&frame, "pane");
  pane->Attr.W = 20;
  pane->Attr.H = 10;
  ASSERT_TRUE(frame.Create());
  frame.Show(SW_SHOW);
  QApplication::processEvents();
  QWidget* w = WidgetOf(pane->HWindow);
  events.clear();
  // With SWP_NOZORDER the null window argument is not used for stacking. The size entry must be
  // logged without the event loop running, as nothing here processes events before the move is
  // sent.
  pane->SetWindowPos(nullptr, 0, 0, 60, 20, SWP_NOZORDER);
  QMouseEvent move(QEvent::MouseMove, QPointF(7, 3), w->mapToGlobal(QPointF(7, 3)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  // Grabbing renders the widget at once, which calls Paint without waiting for a paint event from
  // the window system.
  QImage image = w->grab().toImage();
  EXPECT_EQ(events, "size:pane:60x20 move:pane:7,3 paint:pane:erase ");
  // The pane is 60 wide, so Paint fills x from 0 to 29: 5 lies in the red half and 45 outside it.
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(45, 5), w->palette().color(QPalette::Base)) << "the rest is the window colour";
}

TEST_F(WindowLife, DestroyInsideOwnEventIsSafe) {
  // A window that destroys itself from its own handler (as closing from a
  // menu of its own would).
  class TSelfDestroying : public TWindow {
   public:
    using TWindow::TWindow;
    void EvMouseMove(UINT, const TPoint&) override { Destroy(); }
  };
  TFrameWindow frame(nullptr, "Self");
  auto* w = new TSelfDestroying(&frame);
  ASSERT_TRUE(frame.Create());
  QWidget* widget = WidgetOf(w->HWindow);
  QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Delivered synchronously, so Destroy runs while the widget's own event handling is still on the
  // stack. The widget has to outlive this call, and the isHidden check below still reads it.
  QApplication::sendEvent(widget, &move);
  EXPECT_EQ(w->HWindow, nullptr);
  EXPECT_TRUE(widget->isHidden());
  // Carries out the postponed deletion now, as no event loop runs here. After this the widget
  // pointer must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.GetWidget()->findChildren<QWidget*>().isEmpty());
}

TEST_F(WindowLife, HourglassShowsUntilTheArrowReturns) {
  TFrameWindow frame(nullptr, "Cursor");
  // Gives -1 when no override is set, a value that no Qt cursor shape has.
  auto shape = [] { return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1; };
  frame.SetCursor(nullptr, IDC_WAIT);  // works before the window exists, too
  EXPECT_EQ(shape(), int(Qt::WaitCursor));
  frame.SetCursor(nullptr, IDC_WAIT);
  frame.SetCursor(nullptr, IDC_ARROW);
  EXPECT_EQ(shape(), -1) << "one arrow ends any number of hourglasses";
  // An arrow with no hourglass showing must change nothing.
  frame.SetCursor(nullptr, IDC_ARROW);
  EXPECT_EQ(shape(), -1);
}

TEST_F(WindowLife, MainWindowHandleIsNullWhenRunReturns) {
  class TQuitter : public TApplication {
   public:
    TQuitter() : TApplication("Quit") {}
    // The close is queued, not called, so it happens only once events are processed, after this
    // function has returned.
    void InitMainWindow() override {
      TApplication::InitMainWindow();
      // Closes the frame from inside the message loop.
      QMetaObject::invokeMethod(qApp, [this] { GetMainWindow()->CloseWindow(); }, Qt::QueuedConnection);
    }
  };
  TQuitter app;
  EXPECT_EQ(app.Run(), 0);
  // The window object outlives Run; only its handle is gone.
  ASSERT_NE(app.GetMainWindow(), nullptr);
  EXPECT_EQ(app.GetMainWindow()->HWindow, nullptr);
}

}  // namespace
