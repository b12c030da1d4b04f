// The command route: focused window, its parents, the frame, the
// application; and the enable route along the same way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "platform/classlib/TApplication.h"
#include "platform/classlib/TCommandEnabler.h"
#include "platform/classlib/TFrameWindow.h"
#include "platform/classlib/TResponseTable.h"
#include "platform/system/WinUser.h"

namespace {

std::string trail;  // who handled what, in order: "name:id "

// A window whose table handles and enables the commands it is given.
// Command ids: handled = in `handles`; enabler = in `enables` (enables the
// command iff `enableValue`, checks it iff `check`).
class TNode : public TWindow {
 public:
  TNode(TWindow* parent, std::string name, std::vector<int> handles, std::vector<int> enables = {},
        bool enableValue = true, int check = TCommandEnabler::NoCheck)
      : TWindow(parent), Name(std::move(name)), Handles(handles), Enables(enables), EnableValue(enableValue),
        Check(check) {}
  bool Find(TEventInfo& info) override {
    for (int id : Enables)
      if (info.Enabler && id == info.Id) {
        info.Enabler->Enable(EnableValue);
        if (Check != TCommandEnabler::NoCheck) info.Enabler->SetCheck(Check);
        return true;
      }
    for (int id : Handles)
      if (id == info.Id) {
        if (info.Enabler) {
          info.HandlerFound = true;
          return false;
        }
        trail += Name + ":" + std::to_string(id) + " ";
        return true;
      }
    return TWindow::Find(info);
  }
  std::string Name;
  std::vector<int> Handles, Enables;
  bool EnableValue;
  int Check;
};

// The application end of the route, with a real response table.
class TTestApp : public TApplication {
 public:
  TTestApp() : TApplication("RouteTest") {}
  bool Find(TEventInfo& info) override { return Table().Find(this, info) || TApplication::Find(info); }
  void CmAppOnly() { trail += "app:900 "; }
  void CmShared() { trail += "app:901 "; }
  void CeGrey(TCommandEnabler& ce) { ce.Enable(false); }
  void CeCheck(TCommandEnabler& ce) { ce.SetCheck(TCommandEnabler::Checked); }
  static const TResponseTable<TTestApp>& Table() {
    using T = TResponseTable<TTestApp>;
    static const T table{
        T::EvCommand(900, &TTestApp::CmAppOnly),
        T::EvCommand(901, &TTestApp::CmShared),
        T::EvCommandEnable(902, &TTestApp::CeGrey),
        T::EvCommand(902, &TTestApp::CmAppOnly),
        T::EvCommandEnable(903, &TTestApp::CeCheck),
    };
    return table;
  }
};

class CommandRoute : public ::testing::Test {
 protected:
  void SetUp() override {
    trail.clear();
    frame = new TFrameWindow(nullptr, "Route");
    app.SetMainWindow(frame);
    // frame > pane > leaf; frame > other
    pane = new TNode(frame, "pane", {901, 910});
    leaf = new TNode(pane, "leaf", {910, 911});
    other = new TNode(frame, "other", {911, 920}, {920}, false);
    ASSERT_TRUE(frame->Create());
    frame->Show(SW_SHOW);
    QApplication::setActiveWindow(frame->GetWidget());
    leaf->GetWidget()->setFocusPolicy(Qt::StrongFocus);
    other->GetWidget()->setFocusPolicy(Qt::StrongFocus);
  }
  void Focus(TWindow* w) {
    w->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->GetWidget());
  }
  std::string EnableState(int id) {
    TCommandEnabler ce(id);
    frame->EnableCommand(ce);
    return std::string(ce.GetEnabled() ? "on" : "grey") +
           (ce.GetCheck() == TCommandEnabler::Checked     ? "+checked"
            : ce.GetCheck() == TCommandEnabler::Unchecked ? "+unchecked"
                                                          : "");
  }

  TTestApp app;
  TFrameWindow* frame = nullptr;
  TNode *pane = nullptr, *leaf = nullptr, *other = nullptr;
};

TEST_F(CommandRoute, FirstTableOnTheWayFromTheFocusTakesTheCommand) {
  struct Case {
    int id;
    const char* expected;
  } cases[] = {
      {910, "leaf:910 "},  // leaf and its parent handle it: leaf first
      {901, "pane:901 "},  // the parent before the application
      {900, "app:900 "},   // nobody but the application
      {920, ""},           // other is not on the way from leaf
      {999, ""},           // nobody at all
  };
  Focus(leaf);
  for (const Case& c : cases) {
    trail.clear();
    frame->ExecuteCommand(c.id);
    EXPECT_EQ(trail, c.expected) << c.id;
  }
}

TEST_F(CommandRoute, EnablersDecideAndUnansweredCommandsAreGrey) {
  Focus(leaf);
  struct Case {
    int id;
    const char* expected;
  } cases[] = {
      {910, "on"},              // a handler on the route, no enabler: on
      {900, "on"},              // handler at the application
      {999, "grey"},            // nobody answers: grey
      {920, "grey"},            // other's handler is off the route
      {902, "grey"},            // the application's enabler beats its handler
      {903, "on+checked"},      // an enabler that only checks leaves it on
  };
  for (const Case& c : cases) EXPECT_EQ(EnableState(c.id), c.expected) << c.id;
}

TEST_F(CommandRoute, DisabledCommandDoesNotRun) {
  Focus(other);
  EXPECT_EQ(EnableState(920), "grey");
  EXPECT_FALSE(frame->ExecuteCommand(920));
  EXPECT_FALSE(frame->ExecuteCommand(902));
  EXPECT_EQ(trail, "");
  EXPECT_TRUE(frame->ExecuteCommand(911));
  EXPECT_EQ(trail, "other:911 ");
}

// A WM_COMMAND sent to a window takes the frame's route from that window,
// wherever the focus is, and asks the enablers on it first.
TEST_F(CommandRoute, CommandSentToAWindowTakesTheRouteFromThere) {
  Focus(other);
  struct Case {
    TWindow* to;
    int id;
    const char* expected;
  } cases[] = {
      {leaf, 910, "leaf:910 "},    // the window first
      {leaf, 901, "pane:901 "},    // then its parents
      {leaf, 900, "app:900 "},     // the application last
      {leaf, 920, ""},             // other is not on the way from leaf
      {leaf, 902, ""},             // greyed by the application's enabler: no handler runs
      {other, 920, ""},            // greyed by the window's own enabler
      {other, 911, "other:911 "},  // an enabled command of the focused window
      {frame, 910, ""},            // from the frame: not down to the windows below it
  };
  for (const Case& c : cases) {
    trail.clear();
    EXPECT_EQ(SendMessage(c.to->HWindow, WM_COMMAND, WPARAM(c.id), 0), 0);
    EXPECT_EQ(trail, c.expected) << c.id;
  }
  trail.clear();
  EXPECT_EQ(SendMessage(nullptr, WM_COMMAND, 900, 0), 0);
  EXPECT_EQ(trail, "");
}

TEST_F(CommandRoute, WithoutFocusTheRouteStartsAtTheFrame) {
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  QApplication::processEvents();
  EXPECT_EQ(EnableState(910), "grey");
  EXPECT_EQ(EnableState(900), "on");
  frame->ExecuteCommand(901);
  EXPECT_EQ(trail, "app:901 ");
}

}  // namespace
