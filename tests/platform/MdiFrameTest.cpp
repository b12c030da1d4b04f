// The decorated MDI frame with a child: menu merging, accelerators, the
// decorations' placement and show/hide commands, idle button updates.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "platform/widgets/ChildSystemMenu.h"
#include "platform/resources/CommandIds.h"
#include "platform/types/Handles.h"
#include "platform/classlib/TApplication.h"
#include "platform/classlib/TButtonGadget.h"
#include "platform/classlib/TControlBar.h"
#include "platform/classlib/TDecoratedMDIFrame.h"
#include "platform/classlib/TMDIChild.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TResponseTable.h"
#include "platform/classlib/TStatusBar.h"
#include "platform/system/WinUser.h"
#include "tests/platform/FrameApp.h"
#include "tests/qtmain/DialogDriver.h"

namespace {

using frame_test::TAllKeysChild;
using frame_test::TFrameApp;
using frame_test::trail;

class TChild : public TMDIChild {
 public:
  explicit TChild(TMDIClient& client) : TMDIChild(client, "child") {}
  bool Find(TEventInfo& info) override { return Table().Find(this, info) || TMDIChild::Find(info); }
  void CmNext() { trail += "next "; }
  static const TResponseTable<TChild>& Table() {
    using T = TResponseTable<TChild>;
    static const T table{T::EvCommand(CM_NEXTDIFF, &TChild::CmNext)};
    return table;
  }
};

class MdiFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    trail.clear();
    ASSERT_TRUE(app.InitInstance());
    Window()->resize(500, 300);
    QApplication::setActiveWindow(Window());
    Pump();
  }
  void Pump() {
    QApplication::processEvents();
    app.IdleAction();
  }
  QMainWindow* Window() { return static_cast<QMainWindow*>(app.Frame->GetWidget()); }
  QToolBar* Bar() { return static_cast<QToolBar*>(app.Bar->GetWidget()); }
  std::string Titles() {
    std::string s;
    for (QAction* a : Window()->menuBar()->actions())
      if (a->menu()) s += a->text().toStdString() + "|";
    return s;
  }
  TChild* NewChild() {
    auto* child = new TChild(*app.Client);
    child->SetMenuDescr(TMenuDescr(MENU_COMPARE, 0, 0, 0, 1, 0, 0));
    child->SetIcon(nullptr, ICO_MAIN);
    child->Attr.Style |= WS_MAXIMIZE;
    child->Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    child->Attr.AccelTable = ACCEL_COMPARE;
    EXPECT_TRUE(child->Create());
    Pump();
    return child;
  }
  QToolButton* Button(int id) {
    for (auto* b : Bar()->findChildren<QToolButton*>())
      if (b->property("commandId").toInt() == id) return b;
    return nullptr;
  }
  // A key, with Ctrl unless told otherwise, to the focused widget; then the
  // loop runs once, which is when an accelerator's command runs.
  void Key(char letter, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Window(), letter, modifiers);
    QApplication::processEvents();
  }

  TFrameApp app;
};

TEST_F(MdiFrame, ActiveChildMergesItsCountedPopupsOnly) {
  EXPECT_EQ(Titles(), "&File|&View|&Help|");
  TChild* child = NewChild();
  EXPECT_EQ(app.Client->GetActiveMDIChild(), child);
  EXPECT_EQ(Titles(), "&File|&View|&Difference|&Help|") << "the Window popup is not counted";
  auto* frame = qobject_cast<QMdiSubWindow*>(WidgetOf(child->HWindow)->parentWidget());
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_FALSE(frame->windowIcon().isNull());
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(MenuOf(child->GetSystemMenu()), frame->systemMenu());
  EXPECT_EQ(GetSystemMenu(child->HWindow, FALSE), child->GetSystemMenu());
  EXPECT_EQ(HWND(SendMessage(app.Client->HWindow, WM_MDIGETACTIVE, 0, 0)), child->HWindow);
  EXPECT_EQ(TWindow::FromHandle(child->HWindow), child);
  EXPECT_EQ(TWindow::FromHandle(nullptr), nullptr);
  QDir().mkpath(MIVRA_GRAB_DIR);
  Window()->grab().save(MIVRA_GRAB_DIR "/frame-with-child.png");
  delete child;
  Pump();
  EXPECT_EQ(app.Client->GetActiveMDIChild(), nullptr);
  EXPECT_EQ(Titles(), "&File|&View|&Help|");
  EXPECT_EQ(SendMessage(app.Client->HWindow, WM_MDIGETACTIVE, 0, 0), 0);
}

TEST_F(MdiFrame, ChildTableActsOnlyWhileTheChildIsActive) {
  Key('N');
  EXPECT_EQ(trail, "") << "no child, no Ctrl+N";
  TChild* child = NewChild();
  Key('N');
  EXPECT_EQ(trail, "next ");
  Key('O');
  EXPECT_EQ(trail, "next open ") << "the frame's table works beside the child's";
  child->Destroy();
  Pump();
  Key('N');
  EXPECT_EQ(trail, "next open ");
}

// An accelerator is its key with exactly its modifiers: the same letter with
// Shift or Alt beside Ctrl, or without Ctrl, runs nothing of either table.
TEST_F(MdiFrame, NeighbouringModifiersRunNoAccelerator) {
  auto* child = new TAllKeysChild(*app.Client);
  ASSERT_TRUE(child->Create());
  Pump();
  ASSERT_EQ(app.Client->GetActiveMDIChild(), child);
  // The letters of the comparison window's table, then the frame's.
  const std::string letters = "NPFLOCX";
  const struct {
    const char* name;
    Qt::KeyboardModifiers modifiers;
  } kPresses[] = {
      {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier},
      {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier},
      {"Ctrl+Alt+Shift", Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier},
      {"Shift", Qt::ShiftModifier},
      {"none", Qt::NoModifier},
  };
  for (const auto& press : kPresses)
    for (char letter : letters) {
      SCOPED_TRACE(std::string(press.name) + "+" + letter);
      trail.clear();
      Key(letter, press.modifiers);
      EXPECT_EQ(trail, "");
    }
  // With Ctrl alone each runs its command, so the presses above reached
  // live tables.
  trail.clear();
  for (char letter : letters) Key(letter);
  EXPECT_EQ(trail, letters);
  delete child;
}

TEST_F(MdiFrame, CtrlCGoesToTheAcceleratorEvenInAnEditableEdit) {
  Key('C');
  EXPECT_EQ(trail, "") << "Close Files is grey without a child";
  TChild* child = NewChild();
  auto* edit = new QPlainTextEdit("some text", WidgetOf(child->HWindow));
  edit->show();
  edit->selectAll();
  edit->setFocus();
  QApplication::clipboard()->setText("before");
  Pump();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  Key('C');
  EXPECT_EQ(trail, "close ");
  EXPECT_EQ(QApplication::clipboard()->text(), "before") << "the edit did not copy";
  EXPECT_EQ(app.Client->GetActiveMDIChild(), nullptr);
}

TEST_F(MdiFrame, AcceleratorsRestWhileAModalDialogIsUp) {
  DialogDriver driver;
  driver.Then(DialogDriver::Inspect([this](QWidget*) { Key('O'); }));
  MessageBox(nullptr, "modal", "Frame", MB_OK);
  EXPECT_EQ(trail, "");
}

TEST_F(MdiFrame, DecorationsMoveHideAndShowWithCheckedItems) {
  auto state = [this](int id) {
    TCommandEnabler ce(id);
    app.Frame->EnableCommand(ce);
    return std::string(ce.GetEnabled() ? "on" : "grey") + (ce.GetCheck() == TCommandEnabler::Checked ? "+checked" : "");
  };
  EXPECT_EQ(state(CM_TOGGLETOOLBAR), "on+checked");
  EXPECT_EQ(state(CM_TOGGLESTATUSBAR), "on+checked");
  EXPECT_EQ(Window()->toolBarArea(Bar()), Qt::TopToolBarArea);

  app.Frame->Insert(*app.Bar, TDecoratedMDIFrame::Left);
  EXPECT_EQ(Window()->toolBarArea(Bar()), Qt::LeftToolBarArea);
  EXPECT_EQ(Bar()->orientation(), Qt::Vertical);
  EXPECT_EQ(app.Frame->GetLocation(*app.Bar), TDecoratedMDIFrame::Left);
  QWidget* client = app.Client->GetWidget();
  EXPECT_EQ(client->x(), Bar()->width()) << "the client moved over at once";

  app.Frame->ExecuteCommand(CM_TOGGLETOOLBAR);
  EXPECT_TRUE(Bar()->isHidden());
  EXPECT_EQ(state(CM_TOGGLETOOLBAR), "on");
  EXPECT_EQ(client->x(), 0);
  app.Frame->Insert(*app.Bar, TDecoratedMDIFrame::Right);
  EXPECT_TRUE(Bar()->isHidden()) << "moving keeps it hidden";
  app.Frame->ExecuteCommand(CM_TOGGLETOOLBAR);
  EXPECT_FALSE(Bar()->isHidden());
  EXPECT_EQ(Window()->toolBarArea(Bar()), Qt::RightToolBarArea);
  EXPECT_EQ(Bar()->x() + Bar()->width(), Window()->width());

  QWidget* status = app.Status->GetWidget();
  app.Frame->ExecuteCommand(CM_TOGGLESTATUSBAR);
  EXPECT_TRUE(status->isHidden());
  EXPECT_EQ(state(CM_TOGGLESTATUSBAR), "on");
  EXPECT_EQ(client->y() + client->height(), Window()->height());
  app.Frame->ExecuteCommand(CM_TOGGLESTATUSBAR);
  EXPECT_FALSE(status->isHidden());
  EXPECT_EQ(state(CM_TOGGLESTATUSBAR), "on+checked");

  // A decoration deleted before its frame is no longer one.
  app.Bar.reset();
  app.IdleAction();
  EXPECT_EQ(state(CM_TOGGLETOOLBAR), "grey");
}

TEST_F(MdiFrame, IdleRoundsUpdateButtonsOnlyOnRealChanges) {
  EXPECT_TRUE(Button(CM_OPENFILES)->isEnabled());
  EXPECT_FALSE(Button(CM_NEXTDIFF)->isEnabled()) << "nobody answers Next without a child";
  EXPECT_TRUE(Button(CM_HINTMODE)->isEnabled());
  EXPECT_FALSE(Button(CM_HINTMODE)->isChecked());

  // The toggle flips, sends its command, and the enabler then agrees.
  QTest::mouseClick(Button(CM_HINTMODE), Qt::LeftButton);
  EXPECT_TRUE(app.Toggled);
  Pump();
  EXPECT_TRUE(Button(CM_HINTMODE)->isChecked());

  TChild* child = NewChild();
  EXPECT_TRUE(Button(CM_NEXTDIFF)->isEnabled());
  QTest::mouseClick(Button(CM_NEXTDIFF), Qt::LeftButton);
  EXPECT_EQ(trail, "next ");

  // A round with nothing to change changes nothing (and so repaints
  // nothing, which would feed the idle loop).
  int changes = 0;
  struct Counter : QObject {
    int* n;
    explicit Counter(int* c) : n(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::EnabledChange || e->type() == QEvent::UpdateRequest) ++*n;
      return false;
    }
  } counter(&changes);
  for (auto* b : Bar()->findChildren<QToolButton*>()) b->installEventFilter(&counter);
  app.IdleAction();
  app.IdleAction();
  EXPECT_EQ(changes, 0);
  delete child;
  app.IdleAction();
  EXPECT_FALSE(Button(CM_NEXTDIFF)->isEnabled());
}

// Every child's frame gets the same title-bar icons from the application's
// style (so that Qt's pixmap cache files their pixmaps under the same names
// each time), and the buttons of a maximised child made after others, in
// the menu bar, paint exactly as the desktop's own style paints them.
TEST_F(MdiFrame, ChildFramesShareTitleBarIconsThatPaintAsTheDesktopStyle) {
  // Maximised, with all three buttons.
  auto newFrame = [&] {
    auto* child = new TChild(*app.Client);
    child->SetIcon(nullptr, ICO_MAIN);
    child->Attr.Style |= WS_MAXIMIZE;
    EXPECT_TRUE(child->Create());
    Pump();
    return qobject_cast<QMdiSubWindow*>(child->GetWidget()->parentWidget());
  };
  QMdiSubWindow* first = newFrame();
  QMdiSubWindow* second = newFrame();
  ASSERT_TRUE(first && second);
  int compared = 0;
  for (QAction* a : first->systemMenu()->actions()) {
    if (a->icon().isNull()) continue;
    QAction* same = nullptr;
    for (QAction* b : second->systemMenu()->actions())
      if (b->data() == a->data()) same = b;
    ASSERT_TRUE(same) << a->text().toStdString();
    EXPECT_EQ(a->icon().cacheKey(), same->icon().cacheKey()) << a->text().toStdString();
    ++compared;
  }
  EXPECT_GE(compared, 3) << "restore, minimise and close carry icons";

  ASSERT_TRUE(second->isMaximized());
  QWidget* buttons = Window()->menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_TRUE(buttons && buttons->isVisible());
  const auto* shared = dynamic_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_TRUE(shared && shared->baseStyle());
  const QImage withShared = buttons->grab().toImage();
  std::unique_ptr<QStyle> desktop(QStyleFactory::create(shared->baseStyle()->name()));
  ASSERT_TRUE(desktop);
  QList<QWidget*> painters = buttons->findChildren<QWidget*>();
  painters.append(buttons);
  for (QWidget* w : painters) w->setStyle(desktop.get());
  const QImage withDesktop = buttons->grab().toImage();
  for (QWidget* w : painters) w->setStyle(QApplication::style());
  QDir().mkpath(MIVRA_GRAB_DIR);
  withShared.save(QStringLiteral(MIVRA_GRAB_DIR "/child-buttons-shared.png"));
  withDesktop.save(QStringLiteral(MIVRA_GRAB_DIR "/child-buttons-desktop.png"));
  EXPECT_EQ(withShared, withDesktop) << "see child-buttons-shared.png and child-buttons-desktop.png";
}

TEST_F(MdiFrame, SystemCommandsSentToTheChildAreCarriedOut) {
  TChild* child = NewChild();
  auto* frame = qobject_cast<QMdiSubWindow*>(WidgetOf(child->HWindow)->parentWidget());
  SendMessage(child->HWindow, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(frame->isMaximized());
  SendMessage(child->HWindow, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(frame->isMaximized());
  SendMessage(child->HWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(child->HWindow, nullptr);
  QApplication::processEvents();  // the object goes once back in the loop
  EXPECT_TRUE(app.Client->GetChildren().empty());
}

TEST_F(MdiFrame, SystemMenuGoesThroughEvSysCommandAndShowsHints) {
  class TStubborn : public TChild {
   public:
    using TChild::TChild;
    void EvSysCommand(UINT cmd, const TPoint& p) override {
      trail += "sys:" + std::to_string(cmd) + " ";
      if (cmd != SC_RESTORE) TChild::EvSysCommand(cmd, p);
    }
  };
  auto* child = new TStubborn(*app.Client);
  child->Attr.Style |= WS_MAXIMIZE;
  ASSERT_TRUE(child->Create());
  Pump();
  QMenu* menu = MenuOf(child->GetSystemMenu());
  ASSERT_TRUE(menu);
  auto item = [menu](UINT command) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->data().toInt() == int(command)) return a;
    return nullptr;
  };
  for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
    ASSERT_TRUE(item(command)) << command;
  auto* frame = qobject_cast<QMdiSubWindow*>(WidgetOf(child->HWindow)->parentWidget());

  app.Status->SetText("text");
  menu->popup(QPoint(0, 0));
  QApplication::processEvents();
  menu->setActiveAction(item(SC_MAXIMIZE));
  EXPECT_EQ(app.Status->GetShownText(), "Enlarges the window to it maximum size");
  menu->setActiveAction(item(SC_CLOSE));
  EXPECT_EQ(app.Status->GetShownText(), "Closes the window");
  menu->hide();
  QApplication::processEvents();
  EXPECT_EQ(app.Status->GetShownText(), "text");

  item(SC_RESTORE)->trigger();
  EXPECT_TRUE(frame->isMaximized()) << "refused by the window";
  item(SC_CLOSE)->trigger();
  EXPECT_EQ(trail, "sys:61728 sys:61536 ");
  EXPECT_EQ(child->HWindow, nullptr);
}

TEST_F(MdiFrame, ChildCloseKeyIsCtrlF4WhateverTheDesktopBindsToClose) {
  QMdiSubWindow frame;
  frame.setWidget(new QWidget);
  // An X11 desktop gives Qt's Close item its own close key, Ctrl+W.
  QAction* close = nullptr;
  for (QAction* a : frame.systemMenu()->actions())
    if (!a->isSeparator()) close = a;
  ASSERT_TRUE(close);
  close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

  MakeChildSystemMenu(&frame);
  EXPECT_EQ(close->data().toInt(), int(SC_CLOSE));
  EXPECT_EQ(close->shortcut().toString(), QString("Ctrl+F4"));
}

TEST_F(MdiFrame, ExitClosesTheFrame) {
  EXPECT_TRUE(app.Frame->ExecuteCommand(CM_EXITAPP));
  EXPECT_EQ(app.Frame->HWindow, nullptr);
}

// A child closed by CloseWindow is deleted once control is back in the event
// loop, unless someone deleted it first. The deferred deletion then finds it
// gone, even when a newer child has taken its address meanwhile.
TEST_F(MdiFrame, DeferredDeletionSparesANewerChildAtTheSameAddress) {
  TChild* first = NewChild();
  const void* address = first;
  first->CloseWindow();  // deletion deferred
  delete first;          // and done by someone else first
  // New children until one takes the freed address, as the allocator
  // usually lets the next object of the same size do (a sanitizer's
  // quarantine never does: then only the plain case is left).
  std::vector<TChild*> newer;
  for (int i = 0; i < 64 && (newer.empty() || newer.back() != address); ++i) newer.push_back(new TChild(*app.Client));
  SCOPED_TRACE(newer.back() == address ? "same address" : "another address");
  for (TChild* child : newer) ASSERT_TRUE(child->Create());
  Pump();  // runs the deferred deletion
  const std::vector<TWindow*>& children = app.Client->GetChildren();
  for (TChild* child : newer) {
    // Only the address is compared: a deleted child is not touched.
    const bool there = std::find(children.begin(), children.end(), child) != children.end();
    EXPECT_TRUE(there) << "a newer child was deleted";
    if (there) delete child;
  }

  TChild* second = NewChild();
  // Without interference, the deferred deletion does its work.
  second->CloseWindow();
  Pump();
  EXPECT_EQ(app.Client->GetActiveMDIChild(), nullptr);
  EXPECT_TRUE(app.Client->GetChildren().empty()) << "the object is gone, not only its window";
}

// The frame shows its decorations but does not own them: one that outlives
// its frame loses its window and its parent, keeps its state, and goes only
// when its owner deletes it.
TEST(Decorations, OutliveTheirFrameAndGoWithTheirOwner) {
  int deleted = 0;
  struct TCountedBar : TControlBar {
    TCountedBar(TWindow* parent, int& deleted) : TControlBar(parent), Deleted(deleted) {}
    ~TCountedBar() override { ++Deleted; }
    int& Deleted;
  };
  struct TCountedStatus : TStatusBar {
    explicit TCountedStatus(int& deleted) : Deleted(deleted) {}
    ~TCountedStatus() override { ++Deleted; }
    int& Deleted;
  };
  auto* client = new TMDIClient;
  auto frame = std::make_unique<TDecoratedMDIFrame>("Owner", MENU_FRAME, *client);
  auto bar = std::make_unique<TCountedBar>(frame.get(), deleted);
  bar->Insert(std::make_unique<TButtonGadget>(CM_OPENFILES, CM_OPENFILES));
  auto status = std::make_unique<TCountedStatus>(deleted);
  frame->Insert(*bar, TDecoratedMDIFrame::Top);
  frame->Insert(*status, TDecoratedMDIFrame::Bottom);
  ASSERT_TRUE(frame->Create());
  ASSERT_NE(bar->HWindow, nullptr);
  ASSERT_NE(status->HWindow, nullptr);
  EXPECT_EQ(status->GetParent(), frame.get());

  frame.reset();
  EXPECT_EQ(deleted, 0) << "the frame deleted a decoration it does not own";
  EXPECT_EQ(bar->HWindow, nullptr);
  EXPECT_EQ(status->HWindow, nullptr);
  EXPECT_EQ(bar->GetParent(), nullptr);
  EXPECT_EQ(status->GetParent(), nullptr);
  status->SetText("after the frame");
  EXPECT_STREQ(status->GetText(), "after the frame");
  EXPECT_EQ(bar->GetGadgets().size(), 1u);
  bar.reset();
  status.reset();
  EXPECT_EQ(deleted, 2);
}

}  // namespace
