// The main function of the window-layer tests: runs them inside a
// QApplication on the platform that QT_QPA_PLATFORM names (scripts/test runs
// them on offscreen and on a private X server), and on Qt's offscreen
// platform when it names none, so that they need no display.
// Qt is given the program's name only, as the program gives it, so that
// test options never reach it. A watchdog ends any modal dialog that a test
// leaves open, failing that test.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/qtmain/ModalWatchdog.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  mivra_test::ModalWatchdog watchdog;
  return RUN_ALL_TESTS();
}
