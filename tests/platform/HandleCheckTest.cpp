// Window, menu and device-context handles are looked up, never trusted: a
// handle of a destroyed window, a menu or context that is gone or a number
// that was never handed out makes each call fail as the system's does, with one counted
// warning, and touches nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/system/GdiObjects.h"
#include "platform/types/Handles.h"
#include "platform/types/WindowMessageTarget.h"
#include "platform/classlib/TDC.h"
#include "platform/classlib/TFrameWindow.h"
#include "platform/system/WinBitmap.h"
#include "platform/system/WinDialog.h"
#include "platform/system/WinMenu.h"
#include "platform/system/WinGdi.h"
#include "platform/system/WinRegions.h"
#include "platform/system/WinUser.h"

namespace {

// A number no table ever hands out in a test run.
template <typename H>
H Foreign() {
  return reinterpret_cast<H>(std::uintptr_t(1) << 40);
}

// One call with a window handle, its result as a number, and what the
// system answers for a handle that names no window.
struct WindowCall {
  const char* name;
  std::function<std::intptr_t(HWND)> call;
  std::intptr_t failure;
  bool nullFailsToo;  // false where null means something (the screen, no owner)
};

std::vector<WindowCall> WindowCalls() {
  return {
      {"SendMessage(WM_COMMAND)", [](HWND h) { return SendMessage(h, WM_COMMAND, 24332, 0); }, 0, true},
      {"SendMessage(WM_SYSCOMMAND)", [](HWND h) { return SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0); }, 0, true},
      {"SendMessage(WM_MDIGETACTIVE)", [](HWND h) { return SendMessage(h, WM_MDIGETACTIVE, 0, 0); }, 0, true},
      {"GetDlgItem", [](HWND h) { return std::intptr_t(GetDlgItem(h, IDOK)); }, 0, true},
      {"GetWindowText",
       [](HWND h) {
         char buf[16] = "untouched";
         int n = GetWindowText(h, buf, sizeof buf);
         return buf[0] == '\0' ? std::intptr_t(n) : -1;  // the buffer is emptied
       },
       0, true},
      {"SetWindowText", [](HWND h) { return std::intptr_t(SetWindowText(h, "text")); }, FALSE, true},
      {"InvalidateRect(all)", [](HWND h) { return std::intptr_t(InvalidateRect(h, nullptr, TRUE)); }, FALSE, true},
      {"InvalidateRect(part)",
       [](HWND h) {
         RECT r{0, 0, 5, 5};
         return std::intptr_t(InvalidateRect(h, &r, FALSE));
       },
       FALSE, true},
      {"UpdateWindow", [](HWND h) { return std::intptr_t(UpdateWindow(h)); }, FALSE, true},
      {"GetDC", [](HWND h) { return std::intptr_t(GetDC(h)); }, 0, true},
      {"GetWindowDC", [](HWND h) { return std::intptr_t(GetWindowDC(h)); }, 0, false},
      {"GetSystemMenu", [](HWND h) { return std::intptr_t(GetSystemMenu(h, FALSE)); }, 0, true},
      {"TWindow::FromHandle", [](HWND h) { return std::intptr_t(TWindow::FromHandle(h)); }, 0, true},
      {"MessageBox",
       [](HWND h) {
         // A box that comes up anyway is closed, and counts as a wrong answer.
         bool shown = false;
         QTimer closer;
         closer.setSingleShot(true);
         QObject::connect(&closer, &QTimer::timeout, [&shown] {
           if (QWidget* box = QApplication::activeModalWidget()) {
             shown = true;
             box->close();
           }
         });
         closer.start(0);
         int result = MessageBox(h, "text", "caption", MB_OK);
         return shown ? -1 : std::intptr_t(result);
       },
       0, false},
  };
}

// Runs every call with handle and expects the failure and one warning each.
void ExpectEveryCallFails(HWND handle, const char* what) {
  for (const WindowCall& c : WindowCalls()) {
    SCOPED_TRACE(std::string(what) + ", " + c.name);
    const int warnings = BadHandleWarnings();
    EXPECT_EQ(c.call(handle), c.failure);
    EXPECT_EQ(BadHandleWarnings(), warnings + 1);
  }
}

// A frame with a window object and a plain control inside that object's
// window, as a dialog holds its controls.
struct Windows {
  Windows() : frame(std::make_unique<TFrameWindow>(nullptr, "Handles")) {
    child = new TWindow(frame.get());
    EXPECT_TRUE(frame->Create());
    control = new QWidget(WidgetOf(child->HWindow));
    frameHandle = frame->HWindow;
    childHandle = child->HWindow;
    controlHandle = HandleOf(control);
  }
  std::unique_ptr<TFrameWindow> frame;
  TWindow* child;
  QWidget* control;
  HWND frameHandle, childHandle, controlHandle;
};

TEST(HandleCheck, LiveHandlesNameTheirWidgetsAndNullStaysQuiet) {
  Windows w;
  ASSERT_NE(w.controlHandle, nullptr);
  EXPECT_EQ(WidgetOf(w.controlHandle), w.control);
  EXPECT_EQ(HandleOf(w.control), w.controlHandle) << "one widget, one handle";
  EXPECT_EQ(TWindow::FromHandle(w.childHandle), w.child);
  EXPECT_NE(w.frameHandle, w.childHandle);
  EXPECT_TRUE(SetWindowText(w.controlHandle, "live"));
  EXPECT_EQ(w.control->windowTitle(), "live");

  for (const WindowCall& c : WindowCalls()) {
    if (!c.nullFailsToo) continue;
    SCOPED_TRACE(c.name);
    const int warnings = BadHandleWarnings();
    EXPECT_EQ(c.call(nullptr), c.failure);
    EXPECT_EQ(BadHandleWarnings(), warnings) << "null is no fault";
  }
}

// A destroyed window's handles (the window's, a child object's, a control's
// inside it) are stale at once, while Qt still holds the widgets for later
// deletion, and stay stale after they are deleted.
TEST(HandleCheck, EveryCallFailsWithADestroyedWindowsHandle) {
  Windows w;
  QPointer<QWidget> control = w.control;
  w.frame->Destroy();
  ASSERT_TRUE(control) << "Qt deletes the widgets later";
  ExpectEveryCallFails(w.frameHandle, "frame, deletion pending");
  ExpectEveryCallFails(w.childHandle, "child, deletion pending");
  ExpectEveryCallFails(w.controlHandle, "control, deletion pending");
  EXPECT_EQ(HandleOf(w.control), nullptr) << "a destroyed window's widget gets no new handle";

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ExpectEveryCallFails(w.frameHandle, "frame, deleted");
  ExpectEveryCallFails(w.controlHandle, "control, deleted");
  ExpectEveryCallFails(Foreign<HWND>(), "never handed out");
}

// A widget deleted outright, and a new one that may well take its address:
// the old handle never names the new widget.
TEST(HandleCheck, AStaleHandleNeverReachesANewerWindow) {
  auto* old = new QWidget;
  HWND stale = HandleOf(old);
  const void* address = old;
  delete old;
  for (int i = 0; i < 8; ++i) {
    auto fresh = std::make_unique<QWidget>();
    SCOPED_TRACE(static_cast<const void*>(fresh.get()) == address ? "same address" : "other address");
    HWND handle = HandleOf(fresh.get());
    EXPECT_NE(handle, stale);
    const int warnings = BadHandleWarnings();
    EXPECT_EQ(WidgetOf(stale), nullptr);
    EXPECT_FALSE(SetWindowText(stale, "not yours"));
    EXPECT_EQ(fresh->windowTitle(), "");
    EXPECT_EQ(BadHandleWarnings(), warnings + 2);
  }
}

// Menu handles are looked up as window handles are: a live menu's handle
// reaches it; a deleted menu's, a window's, or a number never handed out
// makes each menu call fail with one counted warning; null fails quietly.
TEST(HandleCheck, MenuCallsFailWithAMenuThatIsGoneOrForeign) {
  auto live = std::make_unique<QMenu>();
  live->addAction(QStringLiteral("one"));
  const HMENU liveHandle = HandleOf(live.get());
  EXPECT_EQ(MenuOf(liveHandle), live.get());
  EXPECT_EQ(HandleOf(live.get()), liveHandle) << "one menu, one handle";
  EXPECT_EQ(GetMenuItemCount(liveHandle), 1);

  auto* gone = new QMenu;
  const HMENU goneHandle = HandleOf(gone);
  delete gone;
  QWidget window;
  const struct {
    const char* what;
    HMENU menu;
  } stale[] = {{"deleted", goneHandle},
               {"a window's handle", reinterpret_cast<HMENU>(HandleOf(&window))},
               {"never handed out", Foreign<HMENU>()}};
  const struct {
    const char* name;
    std::function<std::intptr_t(HMENU)> call;
    std::intptr_t failure;
  } calls[] = {
      {"GetMenuItemCount", [](HMENU m) { return std::intptr_t(GetMenuItemCount(m)); }, -1},
      {"GetMenuItemID", [](HMENU m) { return std::intptr_t(GetMenuItemID(m, 0)); }, std::intptr_t(0xFFFFFFFF)},
      {"RemoveMenu", [](HMENU m) { return std::intptr_t(RemoveMenu(m, 0, MF_BYPOSITION)); }, FALSE},
  };
  for (const auto& c : calls) {
    for (const auto& s : stale) {
      SCOPED_TRACE(std::string(s.what) + ", " + c.name);
      const int warnings = BadHandleWarnings();
      EXPECT_EQ(c.call(s.menu), c.failure);
      EXPECT_EQ(BadHandleWarnings(), warnings + 1);
    }
    SCOPED_TRACE(std::string("null, ") + c.name);
    const int warnings = BadHandleWarnings();
    EXPECT_EQ(c.call(nullptr), c.failure);
    EXPECT_EQ(BadHandleWarnings(), warnings) << "null is no fault";
  }
  EXPECT_EQ(GetMenuItemCount(liveHandle), 1) << "no call reached the live menu";
}

// A window object is found behind its widget while its window exists and
// not after; a widget without one, or of a window that is gone, has none.
TEST(HandleCheck, AWidgetLeadsToItsWindowObjectOnlyWhileTied) {
  Windows w;
  EXPECT_EQ(TWindow::FromWidget(WidgetOf(w.childHandle)), w.child);
  EXPECT_EQ(WindowMessageTargetOf(WidgetOf(w.childHandle)), w.child);
  EXPECT_EQ(TWindow::FromWidget(w.control), nullptr);
  EXPECT_EQ(WindowMessageTargetOf(w.control), nullptr);
  QWidget* childWidget = WidgetOf(w.childHandle);
  w.child->Destroy();
  EXPECT_EQ(TWindow::FromWidget(childWidget), nullptr);
  EXPECT_EQ(WindowMessageTargetOf(childWidget), nullptr);
}

// One call with a device context, and its failure.
struct ContextCall {
  const char* name;
  std::function<std::intptr_t(HDC)> call;
  std::intptr_t failure;
};

TEST(HandleCheck, EveryCallFailsWithAContextThatIsGoneOrForeign) {
  QWidget window;
  window.resize(20, 20);
  TGdiObject picture;
  picture.kind = TGdiObject::Bitmap;
  picture.image = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
  picture.image.fill(Qt::red);
  HBITMAP bitmap = AddGdiObject(picture);
  HDC memory = CreateCompatibleDC(nullptr);
  ASSERT_NE(memory, nullptr);
  HRGN region = [] {
    POINT p[3] = {{0, 0}, {5, 0}, {0, 5}};
    return CreatePolygonRgn(p, 3, ALTERNATE);
  }();
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  SelectObject(memory, bitmap);
  const std::vector<ContextCall> calls = {
      {"GetTextMetrics",
       [](HDC dc) {
         TEXTMETRIC tm{};
         return std::intptr_t(GetTextMetrics(dc, &tm));
       },
       FALSE},
      {"SelectObject", [bitmap](HDC dc) { return std::intptr_t(SelectObject(dc, bitmap)); }, 0},
      {"SetMapMode", [](HDC dc) { return std::intptr_t(SetMapMode(dc, MM_TEXT)); }, 0},
      {"GetMapMode", [](HDC dc) { return std::intptr_t(GetMapMode(dc)); }, 0},
      {"DPtoLP",
       [](HDC dc) {
         POINT p{1, 1};
         return std::intptr_t(DPtoLP(dc, &p, 1));
       },
       FALSE},
      {"BitBlt into", [memory](HDC dc) { return std::intptr_t(BitBlt(dc, 0, 0, 4, 4, memory, 0, 0, SRCCOPY)); },
       FALSE},
      {"BitBlt from", [memory](HDC dc) { return std::intptr_t(BitBlt(memory, 0, 0, 4, 4, dc, 0, 0, SRCCOPY)); },
       FALSE},
      {"FillRgn", [region, brush](HDC dc) { return std::intptr_t(FillRgn(dc, region, brush)); }, FALSE},
      {"DeleteDC", [](HDC dc) { return std::intptr_t(DeleteDC(dc)); }, FALSE},
      {"ReleaseDC", [&window](HDC dc) { return std::intptr_t(ReleaseDC(HandleOf(&window), dc)); }, 0},
  };
  HDC released = GetDC(HandleOf(&window));
  ASSERT_EQ(ReleaseDC(HandleOf(&window), released), 1);
  HDC deleted = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(deleted));
  struct Stale {
    const char* what;
    HDC dc;
  } stale[] = {{"released", released}, {"deleted", deleted}, {"never handed out", Foreign<HDC>()},
               {"a brush's number", reinterpret_cast<HDC>(brush)}};
  for (const Stale& s : stale)
    for (const ContextCall& c : calls) {
      SCOPED_TRACE(std::string(s.what) + ", " + c.name);
      const int warnings = BadHandleWarnings();
      EXPECT_EQ(c.call(s.dc), c.failure);
      EXPECT_EQ(BadHandleWarnings(), warnings + 1);
    }
  EXPECT_TRUE(DeleteDC(memory));
  DeleteObject(region);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

// ReleaseDC frees only what GetDC or GetWindowDC gave, given the window it
// was got for. A paint context (which lives on the stack of the paint event),
// a memory context or another window's handle is refused, and the context
// keeps working.
TEST(HandleCheck, ReleaseDCTakesOnlyAWindowContextForItsOwnWindow) {
  class TReleasingPaint : public TWindow {
   public:
    using TWindow::TWindow;
    void Paint(TDC& dc, bool, TRect&) override {
      const int warnings = BadHandleWarnings();
      released = ReleaseDC(HWindow, dc);
      TEXTMETRIC tm{};
      stillWorks = GetTextMetrics(dc, &tm) != FALSE;
      warned = BadHandleWarnings() - warnings;
      ++paints;
    }
    int released = -1, warned = 0, paints = 0;
    bool stillWorks = false;
  };
  TFrameWindow frame(nullptr, "Paint");
  auto* window = new TReleasingPaint(&frame);
  window->Attr.W = 10;
  window->Attr.H = 10;
  ASSERT_TRUE(frame.Create());
  WidgetOf(window->HWindow)->grab();
  ASSERT_GT(window->paints, 0);
  EXPECT_EQ(window->released, 0) << "a paint context";
  EXPECT_EQ(window->warned, 1);
  EXPECT_TRUE(window->stillWorks);

  QWidget one, other;
  HWND oneHandle = HandleOf(&one), otherHandle = HandleOf(&other);
  HDC memory = CreateCompatibleDC(nullptr);
  int warnings = BadHandleWarnings();
  EXPECT_EQ(ReleaseDC(nullptr, memory), 0) << "a memory context";
  EXPECT_EQ(BadHandleWarnings(), warnings + 1);
  EXPECT_TRUE(DeleteDC(memory)) << "and it still is one";

  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "GetWindowDC" : "GetDC");
    HDC dc = whole ? GetWindowDC(oneHandle) : GetDC(oneHandle);
    ASSERT_NE(dc, nullptr);
    warnings = BadHandleWarnings();
    EXPECT_EQ(ReleaseDC(otherHandle, dc), 0) << "another window's handle";
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0) << "the screen's";
    EXPECT_EQ(BadHandleWarnings(), warnings + 2);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT) << "refused, it still works";
    EXPECT_EQ(ReleaseDC(oneHandle, dc), 1);
    EXPECT_EQ(GetMapMode(dc), 0) << "released, it is gone";
  }
  HDC screen = GetWindowDC(nullptr);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

// A context got while its window lived can still be released with that
// window's handle after the window is gone, so that nothing leaks.
TEST(HandleCheck, AContextOutlivingItsWindowIsStillReleased) {
  auto* window = new QWidget;
  window->resize(8, 8);
  HWND handle = HandleOf(window);
  HDC dc = GetDC(handle);
  ASSERT_NE(dc, nullptr);
  delete window;
  EXPECT_EQ(GetDC(handle), nullptr);
  EXPECT_EQ(ReleaseDC(handle, dc), 1);
  EXPECT_EQ(GetMapMode(dc), 0);
}

}  // namespace
