// Drives the modal dialogs that a command opens: each step runs once the
// next modal dialog is up, inside that dialog's own event loop, and is
// expected to end it. The driver looks for the dialog from a timer (it
// need not be up yet when the step is queued, nor at the first look), and
// the test program's ModalWatchdog fails the test and rejects the dialog
// when a step leaves it open or a dialog comes that no step expected. A
// driver destroyed with steps still queued fails the test: the dialogs
// they were for never came.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/qtmain/ModalWatchdog.h"

class DialogDriver {
 public:
  using Step = std::function<void(QWidget* dialog)>;

  DialogDriver() = default;
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;
  ~DialogDriver() {
    if (!steps_.empty()) ADD_FAILURE() << steps_.size() << " expected dialog(s) never came";
  }

  // Queues a step for the next modal dialog to come up.
  void Then(Step step) {
    steps_.push_back(std::move(step));
    Arm();
  }
  bool Done() const { return steps_.empty(); }

  // Any dialog: runs check on it, then ends it as its default button would
  // (a message box) or as its caption's close button does (any other).
  static Step Inspect(std::function<void(QWidget*)> check) {
    return [check = std::move(check)](QWidget* w) {
      QPointer<QWidget> dialog = w;
      check(w);
      if (dialog.isNull() || !dialog->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(dialog.data()))
        box->accept();
      else
        dialog->close();
    };
  }

  // Steps for file dialogs: note what the dialog shows, then choose a file by
  // typing its name and pressing Enter, or cancel.
  struct FileDialogSeen {
    QString title;
    QString directory;
    QString nameField;
    QStringList filters;
    QStringList listed;  // the names the list shows, once loaded
  };
  static Step ChooseFile(const QString& name, FileDialogSeen* seen = nullptr,
                         const QString& waitForListed = QString()) {
    return [=](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr) << "the modal window is no file dialog";
      Note(dialog, seen, waitForListed);
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      // A name in the dialog's folder is typed over what the field holds, as
      // a person would. A path elsewhere is set whole: typed letter by
      // letter, the completer's popup would take the Enter.
      // The name field has the focus, as when a person types: only then does
      // the dialog drop the list's old selection for the typed name.
      QApplication::setActiveWindow(dialog);
      edit->setFocus();
      EXPECT_TRUE(edit->hasFocus()) << "the file dialog's name field has no focus";
      const QFileInfo info(name);
      if (!info.isAbsolute() || info.absolutePath() == dialog->directory().absolutePath()) {
        edit->selectAll();
        QTest::keyClicks(edit, info.fileName());
      } else {
        edit->setText(name);
      }
      QTest::keyClick(edit, Qt::Key_Return);
      if (dialog->isVisible()) dialog->reject();  // not accepted: do not hang
    };
  }
  static Step CancelFile(FileDialogSeen* seen = nullptr) {
    return [=](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr) << "the modal window is no file dialog";
      Note(dialog, seen, QString());
      dialog->reject();
    };
  }
  // A message box: note its text and icon, then press its default button.
  struct MessageSeen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  };
  static Step AcceptMessage(MessageSeen* seen) {
    return [=](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr) << "the modal window is no message box";
      seen->text = box->text();
      seen->title = box->windowTitle();
      seen->icon = box->icon();
      box->accept();
      if (box->isVisible()) box->done(0);
    };
  }

 private:
  static void Note(QFileDialog* dialog, FileDialogSeen* seen, const QString& waitForListed) {
    if (seen == nullptr) return;
    seen->title = dialog->windowTitle();
    seen->directory = dialog->directory().absolutePath();
    if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) seen->nameField = edit->text();
    seen->filters = dialog->nameFilters();
    if (auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo")) {
      seen->filters.clear();
      for (int i = 0; i < combo->count(); ++i) seen->filters << combo->itemText(i);
    }
    auto* view = dialog->findChild<QAbstractItemView*>("listView");
    if (view == nullptr) return;
    auto listedNow = [&] {
      QStringList names;
      QAbstractItemModel* m = view->model();
      const QModelIndex root = view->rootIndex();
      for (int r = 0; r < m->rowCount(root); ++r) names << m->index(r, 0, root).data().toString();
      return names;
    };
    if (!waitForListed.isEmpty())
      (void)QTest::qWaitFor([&] { return listedNow().contains(waitForListed); }, 5000);
    seen->listed = listedNow();
  }

  void Arm() {
    if (armed_) return;
    armed_ = true;
    QTimer::singleShot(0, &context_, [this] { Poll(); });
  }
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->property(mivra_test::kDrivenProperty).toInt() > 0) {
      // Not up yet: look again on the next turn of the event loop.
      QTimer::singleShot(1, &context_, [this] { Poll(); });
      return;
    }
    // Each take has a number of its own, negated when the dialog ends, so
    // that a dialog shown again (the file dialogs are kept between picks) is
    // taken again, and the watchdog times each showing and each take afresh.
    static int takes = 0;
    const int take = ++takes;
    modal->setProperty(mivra_test::kDrivenProperty, take);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      QObject::connect(
          dialog, &QDialog::finished, dialog,
          [dialog, take] { dialog->setProperty(mivra_test::kDrivenProperty, -take); },
          Qt::SingleShotConnection);
    Step step = std::move(steps_.front());
    steps_.pop_front();
    armed_ = false;
    if (!steps_.empty()) Arm();
    step(modal);
  }

  std::deque<Step> steps_;
  bool armed_ = false;
  QObject context_;  // ends the polling with the driver
};
