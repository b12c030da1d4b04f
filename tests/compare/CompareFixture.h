// A started Mivra with files to compare: the application after its set-up,
// its frame shown, a scratch folder for the files, the real Open Files
// command answered through its real dialogs, and ways to reach what the
// comparison window shows.
#pragma once

#include <filesystem>
#include <fstream>
#include <array>
#include <memory>
#include <vector>
#include <string>

#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "compare/MyEditFile.h"
#include "compare/MyMDIChild.h"
#include "engine/TDiff.h"
#include "platform/resources/CommandIds.h"
#include "platform/classlib/TCommandEnabler.h"
#include "platform/classlib/TDecoratedMDIFrame.h"
#include "platform/widgets/EditControl.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TStatusBar.h"
#include "platform/system/WinUser.h"
#include "shell/TMDIFileApp.h"
#include "tests/qtmain/DialogDriver.h"
#include "tests/editcontrol/QtPrinters.h"
#include "tests/qtmain/DevicePixels.h"

class CompareFixture : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("mivra-compare-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    app_ = std::make_unique<TMDIFileApp>("Mivra");
    ASSERT_TRUE(app_->InitInstance());
    Frame()->resize(1000, 700);
    Frame()->activateWindow();
    QApplication::setActiveWindow(Frame());
    Pump();
  }
  void TearDown() override {
    app_.reset();
    QApplication::processEvents();
    std::filesystem::remove_all(dir_);
  }

  // Lets pending events run, then an idle round, as the message loop would.
  void Pump() {
    QApplication::processEvents();
    app_->IdleAction();
    QApplication::processEvents();
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  // Open Files through its two dialogs, choosing path1 and then path2.
  void Open(const std::string& path1, const std::string& path2) {
    driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(path1)));
    driver_.Then(DialogDriver::ChooseFile(QString::fromStdString(path2)));
    Command(CM_OPENFILES);
    EXPECT_TRUE(driver_.Done()) << "a dialog of Open Files did not come";
  }
  void Command(int id) {
    app_->Frame->ExecuteCommand(id);
    Pump();
  }

  QMainWindow* Frame() const { return static_cast<QMainWindow*>(app_->Frame->GetWidget()); }
  MyMDIChild* Child() const { return dynamic_cast<MyMDIChild*>(app_->Client->GetActiveMDIChild()); }
  QMdiSubWindow* ChildFrame() const {
    return qobject_cast<QMdiSubWindow*>(Child()->GetWidget()->parentWidget());
  }
  static EditControl* Edit(const MyEditFile* pane) {
    return qobject_cast<EditControl*>(pane->GetWidget());
  }
  EditControl* Left() const { return Edit(Child()->GetLeftPane()); }
  EditControl* Right() const { return Edit(Child()->GetRightPane()); }
  std::string Status() const { return app_->StatusBar->GetText(); }
  LRESULT Send(const MyEditFile* pane, UINT msg, WPARAM w = 0, LPARAM l = 0) const {
    return SendMessage(pane->HWindow, msg, w, l);
  }

  // The comparison window's client area as painted, panes included, at the
  // device pixel ratio the program runs at (read it with DevicePixels.h).
  // Saved as <saveAs>-r<ratio>.png when MIVRA_GRAB_DIR is set.
  QImage Grab(const char* saveAs = nullptr) const {
    const QImage img = Child()->GetWidget()->grab().toImage();
    const QByteArray dir = qgetenv("MIVRA_GRAB_DIR");
    if (saveAs && !dir.isEmpty())
      img.save(QString("%1/%2-r%3.png").arg(QString::fromLocal8Bit(dir), saveAs).arg(img.devicePixelRatio()));
    return img;
  }

  // Whether command id is enabled now, as its menu item and button would be.
  bool Enabled(int id) const {
    TCommandEnabler ce(id);
    app_->Frame->EnableCommand(ce);
    return ce.GetEnabled();
  }
  static int FirstVisible(const EditControl* e) { return e->FirstVisibleLine(); }
  // The selection as "anchor-caret".
  static std::string Sel(const EditControl* e) {
    const QTextCursor c = e->textCursor();
    return std::to_string(c.anchor()) + "-" + std::to_string(c.position());
  }
  static int LineStart(const EditControl* e, int line) {
    return e->document()->findBlockByNumber(line).position();
  }
  // The y, in the comparison window, of the top of line `line` of a pane as
  // the pane draws it.
  int LineTop(const EditControl* e, int line) const {
    QTextCursor c(e->document()->findBlockByNumber(line));
    const int top = e->cursorRect(c).top();
    return e->viewport()->mapTo(Child()->GetWidget(), QPoint(0, top)).y();
  }
  // The records of the window's comparison, as "b1 a1 b2 a2" each.
  std::vector<std::array<int, 4>> Records() const {
    std::vector<std::array<int, 4>> out;
    const TDiff& diffs = Child()->GetDiffs();
    for (const DiffRec* d = diffs.First(); d; d = diffs.Next(d)) {
      Position b1, a1, b2, a2;  // the fixtures' files are small
      diffs.GetRange(b1, a1, b2, a2, d);
      out.push_back({int(b1), int(a1), int(b2), int(a2)});
    }
    return out;
  }

  // The same records as the window shows them: their lines in the panes,
  // in the same form.
  std::vector<std::array<int, 4>> Shown() const {
    std::vector<std::array<int, 4>> out;
    for (const MyMDIChild::PaneLines& l : Child()->GetPaneLines())
      out.push_back({int(l.before1), int(l.after1), int(l.before2), int(l.after2)});
    return out;
  }

  // n lines "line 0" ... each with its line end.
  static std::string Lines(int n, const std::string& prefix = "line ") {
    std::string s;
    for (int i = 0; i < n; ++i) s += prefix + std::to_string(i) + "\n";
    return s;
  }

  std::filesystem::path dir_;
  std::unique_ptr<TMDIFileApp> app_;
  DialogDriver driver_;
};
