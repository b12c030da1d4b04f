// A started Mivra: the application object after its main-window set-up,
// its frame shown and active, with helpers that reach the frame's widgets.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "engine/StatusText.h"
#include "platform/widgets/GadgetStrip.h"
#include "platform/classlib/TStatusBar.h"
#include "shell/TMDIFileApp.h"
#include "tests/qtmain/DialogDriver.h"

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { app.reset(); }

  void Start() {
    app = std::make_unique<TMDIFileApp>("Mivra");
    ASSERT_TRUE(app->InitInstance());
    Window()->resize(640, 400);
    Window()->activateWindow();
    QApplication::setActiveWindow(Window());
    Pump();
  }
  // Lets pending events run, then an idle round, as the message loop would.
  void Pump() {
    QApplication::processEvents();
    app->IdleAction();
    QApplication::processEvents();
  }

  QMainWindow* Window() const { return static_cast<QMainWindow*>(app->Frame->GetWidget()); }
  QToolBar* Toolbar() const { return static_cast<QToolBar*>(app->ControlBar->GetWidget()); }
  QStatusBar* StatusBarWidget() const { return static_cast<QStatusBar*>(app->StatusBar->GetWidget()); }
  // What the status bar's message area shows.
  std::string Shown() const {
    QLabel* label = StatusBarWidget()->findChild<QLabel*>();
    return label ? label->text().toStdString() : "<no label>";
  }
  QToolButton* Button(int id) const {
    for (auto* b : Toolbar()->findChildren<QToolButton*>())
      if (ButtonId(b) == id) return b;
    return nullptr;
  }
  static int ButtonId(QToolButton* b) { return b->property("commandId").toInt(); }
  // The toolbar's gadgets' widgets, from the leading edge.
  QList<QWidget*> Gadgets() const {
    auto* strip = Toolbar()->findChild<GadgetStrip*>();
    return strip ? strip->Gadgets() : QList<QWidget*>();
  }
  QMenu* Popup(const std::string& title) const {
    for (QAction* a : Window()->menuBar()->actions())
      if (a->menu() && a->text().toStdString() == title) return a->menu();
    return nullptr;
  }
  // Opens popup the way the menu bar does (aboutToShow runs the enablers).
  void Open(QMenu* popup) {
    popup->popup(Window()->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
  }

  // Drives the dialogs a test expects; declared first so that it outlives
  // the application and sees every dialog of the test.
  DialogDriver driver;
  std::unique_ptr<TMDIFileApp> app;
};
