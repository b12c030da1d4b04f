// Ends modal dialogs that a window-layer test left open, so that a test
// whose expected dialog never comes, or whose dialog nobody closes, fails
// within seconds instead of waiting for the test runner's time-out.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace mivra_test {

// The property a DialogDriver sets on each dialog that it hands to a step:
// the number of that take, above 0, and its negation once the dialog has
// ended (a dialog may be shown again).
inline constexpr char kDrivenProperty[] = "mivraDriven";

// Watches QApplication::activeModalWidget() from a timer, which runs in
// every event loop of the thread, the dialogs' own loops included:
// - a dialog that no driver has taken is stray: after kStrayMs the current
//   test fails, naming the dialog, and the dialog is rejected;
// - a dialog that a driver's step took and has not ended after kDrivenMs
//   (the step failed half way, or did not close it) is treated the same.
// One watchdog runs for the whole test program; the test main starts it
// once the application object exists and it stops with that object.
class ModalWatchdog : public QObject {
 public:
  // Long enough for a driver to find a dialog that has just come up under
  // the sanitizers on a loaded machine; short enough to fail at once.
  static constexpr int kStrayMs = 2000;
  // Steps wait for a file dialog's listing for up to 5 s inside the
  // dialog; this leaves them that and a margin.
  static constexpr int kDrivenMs = 10000;
  // How often the modal widget is looked at.
  static constexpr int kTickMs = 50;

  ModalWatchdog();

 private:
  void Tick();

  QTimer timer_;
  QPointer<QWidget> watched_;
  int watchedTake_ = 0;  // its property when last looked at
  QElapsedTimer since_;
};

}  // namespace mivra_test
