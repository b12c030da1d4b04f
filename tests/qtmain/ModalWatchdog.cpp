#include "tests/qtmain/ModalWatchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <string>

namespace mivra_test {

namespace {

std::string Describe(QWidget* modal) {
  std::string what = std::string(modal->metaObject()->className()) + " \"" +
                     modal->windowTitle().toStdString() + "\"";
  if (auto* box = qobject_cast<QMessageBox*>(modal)) what += " saying \"" + box->text().toStdString() + "\"";
  return what;
}

}  // namespace

ModalWatchdog::ModalWatchdog() {
  connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Tick);
  timer_.start(kTickMs);
}

void ModalWatchdog::Tick() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) {
    watched_.clear();
    return;
  }
  const int take = modal->property(kDrivenProperty).toInt();
  const bool driven = take > 0;
  // A dialog's time starts when it comes up, and again when a driver takes
  // it: the stray limit is for finding a step, the other for the step.
  if (modal != watched_ || take != watchedTake_) {
    watched_ = modal;
    watchedTake_ = take;
    since_.start();
    return;
  }
  const int limit = driven ? kDrivenMs : kStrayMs;
  if (since_.elapsed() < limit) return;
  if (driven)
    ADD_FAILURE() << "the step for " << Describe(modal) << " did not end it within " << limit << " ms";
  else
    ADD_FAILURE() << "no step took " << Describe(modal) << " within " << limit
                  << " ms: a dialog came that the test did not expect";
  watched_.clear();
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

}  // namespace mivra_test
