// The picks of a run share one file dialog: a pick after another starts from
// its own arguments alone, whatever the pick before did in the dialog, and
// the dialog goes with its parent window.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/widgets/FileOpenDialogRun.h"
#include "tests/compare/DialogFolderFixture.h"
#include "tests/editcontrol/QtPrinters.h"
#include "tests/qtmain/DialogDriver.h"

namespace {

namespace fs = std::filesystem;

// What a file dialog shows as it comes up.
struct Shown {
  QString title;
  QString directory;
  QString nameField;
  QStringList filters;  // the labels of the combo box
  QString selectedFilter;
  QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptSave;
  bool nameFieldFocused = false;
  QStringList selected;  // the list's selected names

  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "title \"" << s.title.toStdString() << "\", folder " << s.directory.toStdString() << ", name \""
      << s.nameField.toStdString() << "\", filters [" << s.filters.join("; ").toStdString() << "] selected \""
      << s.selectedFilter.toStdString() << "\", file mode " << s.fileMode << ", accept mode " << s.acceptMode
      << (s.nameFieldFocused ? ", name field focused" : ", name field not focused") << ", list selection ["
      << s.selected.join(", ").toStdString() << "]";
}

QLineEdit* NameField(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }
QListView* List(QFileDialog* dialog) { return dialog->findChild<QListView*>("listView"); }
// The list or the detail view, whichever the view mode shows.
QAbstractItemView* ShownView(QFileDialog* dialog) {
  if (dialog->viewMode() == QFileDialog::List) return List(dialog);
  return dialog->findChild<QTreeView*>("treeView");
}

Shown Look(QFileDialog* dialog) {
  Shown s;
  s.title = dialog->windowTitle();
  s.directory = dialog->directory().absolutePath();
  s.nameField = NameField(dialog)->text();
  if (auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo")) {
    for (int i = 0; i < combo->count(); ++i) s.filters << combo->itemText(i);
    s.selectedFilter = combo->currentText();
  }
  s.fileMode = dialog->fileMode();
  s.acceptMode = dialog->acceptMode();
  s.nameFieldFocused = dialog->focusWidget() == NameField(dialog);
  for (const QModelIndex& index : List(dialog)->selectionModel()->selectedRows()) s.selected << index.data().toString();
  return s;
}

// A pick's arguments.
struct Args {
  std::string title;
  std::string filter;
  std::string name;
  DWORD flags;
};

// Runs one pick under parent: step gets the dialog as it comes up and ends
// it; the name it gives back, the dialog and what it showed are noted.
int Pick(DialogDriver& driver, QWidget* parent, const Args& args, std::function<void(QFileDialog*)> step,
         std::string* chosen = nullptr, QPointer<QWidget>* dialog = nullptr, Shown* shown = nullptr) {
  driver.Then([=](QWidget* w) {
    QPointer<QFileDialog> fileDialog = qobject_cast<QFileDialog*>(w);
    ASSERT_FALSE(fileDialog.isNull()) << "the modal window is no file dialog";
    if (dialog) *dialog = w;
    if (shown) *shown = Look(fileDialog);
    step(fileDialog);
    if (fileDialog && fileDialog->isVisible()) fileDialog->reject();  // a step that failed half way
  });
  std::string name = args.name;
  const int result = RunFileOpenDialog(parent, args.title, args.filter, name, args.flags);
  if (chosen) *chosen = name;
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the pick left a popup open, taking the keys";
  return result;
}

void Cancel(QFileDialog* dialog) { dialog->reject(); }
// Types name into the name field and presses Enter; a full path is set
// whole (typed, the completion list would take the Enter).
void Choose(QFileDialog* dialog, const QString& name) {
  QApplication::setActiveWindow(dialog);
  NameField(dialog)->setFocus();
  NameField(dialog)->selectAll();
  if (QFileInfo(name).isAbsolute())
    NameField(dialog)->setText(name);
  else
    QTest::keyClicks(NameField(dialog), name);
  QTest::keyClick(NameField(dialog), Qt::Key_Return);
}

using FileDialogReuse = DialogFolderFixture;

// Each case is a first pick, with whatever its step does in the dialog
// before it ends, and a second pick over the same window, which must show
// what a dialog of its own shows for its arguments, in the same dialog.
TEST_F(FileDialogReuse, EachPickStartsFromItsOwnArgumentsInTheSameDialog) {
  const std::string twoFilters = "Text (*.txt)|*.txt|All (*.*)|*.*|";
  const std::string allFiles = "All Files (*.*)|*.*|";
  const struct {
    const char* what;
    Args first;
    std::function<void(QFileDialog*)> firstStep;
    int firstResult;
    Args second;
  } cases[] = {
      {"a file chosen with the second filter, then a full path",
       {"Mivra: File 1", twoFilters, "", OFN_FILEMUSTEXIST},
       [](QFileDialog* d) {
         d->selectNameFilter(d->nameFilters().at(1));
         Choose(d, "README");
       },
       IDOK,
       {"Mivra: File 2", allFiles, "sub/beta.c", OFN_FILEMUSTEXIST}},
      {"cancelled in another folder with a name typed and a file selected, then no name",
       {"Mivra: File 1", allFiles, "alpha.txt", OFN_FILEMUSTEXIST},
       [](QFileDialog* d) {
         d->setDirectory(d->directory().absoluteFilePath("sub"));
         d->selectFile("beta.c");
         QApplication::setActiveWindow(d);
         ShownView(d)->setFocus();
         EXPECT_EQ(d->focusWidget(), ShownView(d));
         NameField(d)->setText("typed but not taken");
         Cancel(d);
       },
       IDCANCEL,
       {"Mivra: File 2", twoFilters, "", OFN_FILEMUSTEXIST}},
      {"a file chosen from a list of C files, then no filter at all and Qt's own title",
       {"Pick", "C (*.c)|*.c|", "sub/beta.c", 0},
       [](QFileDialog* d) { Choose(d, "beta.c"); },
       IDOK,
       {"", "", "", OFN_FILEMUSTEXIST}},
      {"a file of another folder chosen in the list view, then a name without a folder",
       {"One", allFiles, "", 0},
       [](QFileDialog* d) {
         d->setViewMode(QFileDialog::List);
         Choose(d, d->directory().absoluteFilePath("sub/beta.c"));
       },
       IDOK,
       {"Two", allFiles, "README", 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto absolute = [&](Args a) {
      if (a.name.find('/') != std::string::npos) a.name = (dir_ / a.name).string();
      return a;
    };
    const Args first = absolute(c.first), second = absolute(c.second);
    fs::current_path(dir_);
    Shown alone;  // what a dialog of its own shows for the second pick
    ASSERT_EQ(Pick(driver_, nullptr, second, Cancel, nullptr, nullptr, &alone), IDCANCEL);

    auto parent = std::make_unique<QWidget>();
    QPointer<QWidget> firstDialog, secondDialog;
    EXPECT_EQ(Pick(driver_, parent.get(), first, c.firstStep, nullptr, &firstDialog), c.firstResult);
    fs::current_path(dir_);
    Shown shown;
    std::string chosen;
    const QString alpha = QString::fromStdString((dir_ / "alpha.txt").string());
    ASSERT_EQ(Pick(driver_, parent.get(), second, [&](QFileDialog* d) { Choose(d, alpha); }, &chosen,
                   &secondDialog, &shown),
              IDOK);
    EXPECT_EQ(chosen, alpha.toStdString());
    EXPECT_EQ(shown, alone);
    EXPECT_EQ(secondDialog, firstDialog) << "the second pick made a dialog of its own";
    ASSERT_FALSE(secondDialog.isNull());
    EXPECT_EQ(secondDialog->parentWidget(), parent.get());
  }
}

// A second pick as it must look, so that a fault that a kept dialog and a
// new one share does not pass for right.
TEST_F(FileDialogReuse, ASecondPickShowsItsArguments) {
  auto parent = std::make_unique<QWidget>();
  const std::string twoFilters = "Text (*.txt)|*.txt|All (*.*)|*.*|";
  std::string chosen;
  ASSERT_EQ(Pick(driver_, parent.get(), {"Mivra: File 1", twoFilters, "", 0},
                 [](QFileDialog* d) {
                   d->selectNameFilter(d->nameFilters().at(1));
                   d->setDirectory(d->directory().absoluteFilePath("sub"));
                   Choose(d, "beta.c");
                 },
                 &chosen),
            IDOK);
  EXPECT_EQ(chosen, (dir_ / "sub" / "beta.c").string());
  EXPECT_EQ(fs::current_path(), dir_ / "sub");

  Shown shown;
  ASSERT_EQ(Pick(driver_, parent.get(), {"Mivra: File 2", twoFilters, "", OFN_FILEMUSTEXIST}, Cancel, nullptr,
                 nullptr, &shown),
            IDCANCEL);
  EXPECT_EQ(shown.title, "Mivra: File 2");
  EXPECT_EQ(shown.directory, QString::fromStdString((dir_ / "sub").string())) << "the current folder";
  EXPECT_EQ(shown.nameField, QString());
  EXPECT_EQ(shown.filters, (QStringList{"Text (*.txt)", "All (*.*)"}));
  EXPECT_EQ(shown.selectedFilter, "Text (*.txt)");
  EXPECT_EQ(shown.fileMode, QFileDialog::ExistingFile);
  EXPECT_EQ(shown.acceptMode, QFileDialog::AcceptOpen);
  EXPECT_TRUE(shown.nameFieldFocused);
  EXPECT_EQ(shown.selected, QStringList());

  ASSERT_EQ(Pick(driver_, parent.get(), {"", "", (dir_ / "README").string(), OFN_FILEMUSTEXIST}, Cancel, nullptr,
                 nullptr, &shown),
            IDCANCEL);
  EXPECT_EQ(shown.title, "Open");
  EXPECT_EQ(shown.directory, QString::fromStdString(dir_.string()));
  EXPECT_EQ(shown.nameField, "README");
  EXPECT_EQ(shown.filters, QStringList());
}

// A pick without a filter, after one with a filter, lists every file.
TEST_F(FileDialogReuse, TheLastPicksFilterHidesNothing) {
  auto parent = std::make_unique<QWidget>();
  ASSERT_EQ(Pick(driver_, parent.get(), {"C files", "C (*.c)|*.c|", "", 0}, Cancel), IDCANCEL);
  DialogDriver::FileDialogSeen seen;
  driver_.Then(DialogDriver::ChooseFile("README", &seen, "README"));  // waits for it to be listed
  std::string name;
  EXPECT_EQ(RunFileOpenDialog(parent.get(), "All", "", name, 0), IDOK);
  EXPECT_TRUE(seen.listed.contains("README")) << seen.listed.join(", ").toStdString();
  EXPECT_TRUE(seen.listed.contains("alpha.txt")) << seen.listed.join(", ").toStdString();
  EXPECT_EQ(name, (dir_ / "README").string());
}

// The kept dialog goes with its parent; a pick over another window, or
// after the window has gone, gets a dialog under its own parent; a parent
// deleted while its dialog is up ends the pick as cancelled.
TEST_F(FileDialogReuse, TheDialogGoesWithItsParent) {
  const Args args{"t", "All Files (*.*)|*.*|", "", OFN_FILEMUSTEXIST};
  const auto chooseAlpha = [](QFileDialog* d) { Choose(d, "alpha.txt"); };
  auto one = std::make_unique<QWidget>(), two = std::make_unique<QWidget>();
  QPointer<QWidget> ofOne, ofTwo, again;
  ASSERT_EQ(Pick(driver_, one.get(), args, chooseAlpha, nullptr, &ofOne), IDOK);
  ASSERT_EQ(Pick(driver_, two.get(), args, chooseAlpha, nullptr, &ofTwo), IDOK);
  EXPECT_TRUE(ofOne.isNull()) << "the first window's dialog was kept beside the second's";
  ASSERT_FALSE(ofTwo.isNull());
  EXPECT_EQ(ofTwo->parentWidget(), two.get());

  two.reset();
  EXPECT_TRUE(ofTwo.isNull());
  std::string chosen;
  ASSERT_EQ(Pick(driver_, one.get(), args, chooseAlpha, &chosen, &again), IDOK);
  ASSERT_FALSE(again.isNull());
  EXPECT_EQ(again->parentWidget(), one.get());
  EXPECT_EQ(chosen, (dir_ / "alpha.txt").string());

  EXPECT_EQ(Pick(driver_, one.get(), {"t", "All Files (*.*)|*.*|", "kept", 0}, [&](QFileDialog*) { one.reset(); },
                 &chosen),
            IDCANCEL);
  EXPECT_TRUE(again.isNull());
  EXPECT_EQ(chosen, "kept");

  // A pick without a parent leaves nothing behind.
  ASSERT_EQ(Pick(driver_, nullptr, args, chooseAlpha, nullptr, &again), IDOK);
  EXPECT_TRUE(again.isNull());
}

// A pick started from inside another pick's dialog gets a dialog of its
// own; the outer pick's dialog still shows the outer pick's arguments and
// comes back with its own choice, and the next pick has the kept dialog.
TEST_F(FileDialogReuse, APickInsideAPickHasADialogOfItsOwn) {
  auto parent = std::make_unique<QWidget>();
  QPointer<QWidget> outer, inner, next;
  Shown before, after;
  std::string innerChosen, chosen;
  const std::string beta = (dir_ / "sub" / "beta.c").string();
  const int result = Pick(
      driver_, parent.get(), {"Outer", "All Files (*.*)|*.*|", "", OFN_FILEMUSTEXIST},
      [&](QFileDialog* d) {
        EXPECT_EQ(Pick(driver_, parent.get(), {"Inner", "C (*.c)|*.c|", beta, 0},
                       [d](QFileDialog* i) {
                         EXPECT_NE(i, d) << "the inner pick took the open dialog";
                         Choose(i, "beta.c");
                       },
                       &innerChosen, &inner),
                  IDOK);
        fs::current_path(dir_);
        after = Look(d);
        Choose(d, "alpha.txt");
      },
      &chosen, &outer, &before);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(chosen, (dir_ / "alpha.txt").string());
  EXPECT_EQ(innerChosen, beta);
  EXPECT_TRUE(inner.isNull()) << "the inner pick's own dialog outlived it";
  EXPECT_EQ(after, before);
  EXPECT_EQ(after.title, "Outer");

  ASSERT_EQ(Pick(driver_, parent.get(), {"Next", "", "", 0}, Cancel, nullptr, &next), IDCANCEL);
  EXPECT_EQ(next, outer);
}

// Each showing of the kept dialog activates its window, and Qt connects the
// focus window to the application anew: a focus change in the dialog is told
// to the application as often at the fifth pick as at the first.
TEST_F(FileDialogReuse, PicksPileUpNoConnections) {
  auto parent = std::make_unique<QWidget>();
  parent->show();
  std::vector<int> told;
  for (int pick = 0; pick < 5; ++pick)
    ASSERT_EQ(Pick(driver_, parent.get(), {"t", "All Files (*.*)|*.*|", "", 0},
                   [&](QFileDialog* d) {
                     QApplication::setActiveWindow(d);
                     NameField(d)->setFocus();
                     QSignalSpy spy(qApp, &QGuiApplication::focusObjectChanged);
                     ShownView(d)->setFocus();
                     told.push_back(int(spy.count()));
                     Cancel(d);
                   }),
              IDCANCEL);
  EXPECT_EQ(told, std::vector<int>(5, told.front()));
}

}  // namespace
