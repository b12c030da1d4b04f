// A shown edit control of a known number of visible lines, and the messages
// sent to it as the program sends them.
#pragma once

#include <string>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/EditControl.h"
#include "tests/editcontrol/QtPrinters.h"

class EditControlFixture : public testing::Test {
 protected:
  // Rows that fit in the view.
  static constexpr int kRows = 10;

  void SetUp() override {
    // Scroll bars always shown, as WS_HSCROLL and WS_VSCROLL show them, so
    // the view's height does not depend on the text.
    edit_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_.resize(320, ViewHeightFor(kRows));
    edit_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit_));
  }

  // The control's height for a view of exactly `rows` full lines (the text
  // area takes the whole height less the scroll bar, the frame's top and
  // bottom rows and the one row of the scroll range's own reserve).
  int ViewHeightFor(int rows) const {
    return rows * edit_.LinePitch() + 2 + 1 + edit_.horizontalScrollBar()->sizeHint().height();
  }

  LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) {
    bool handled = false;
    const LRESULT r = edit_.WindowMessage(msg, w, l, handled);
    EXPECT_TRUE(handled) << msg;
    return r;
  }

  // "line n" for n in [0, count), each line ending in a line feed.
  static std::string Numbered(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "line " + std::to_string(i) + "\n";
    return s;
  }

  // Writes a grab to $MIVRA_GRAB_DIR/<name>.png when that variable is set, so
  // that a person can look at what the test saw.
  static void SaveGrab(const QImage& img, const char* name) {
    const QByteArray dir = qgetenv("MIVRA_GRAB_DIR");
    if (!dir.isEmpty()) img.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
  }

  EditControl edit_;
};
