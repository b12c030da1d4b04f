#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QHeaderView>
#include <QSettings>
#include <QStyle>
#include <QTreeView>
#include <gtest/gtest.h>

#include "platform/widgets/FileOpenDialogRun.h"
#include "tests/compare/DialogFolderFixture.h"
#include "tests/qtmain/DialogDriver.h"
#include "tests/editcontrol/QtPrinters.h"

namespace {

namespace fs = std::filesystem;

TEST(ParseDialogFilter, Cases) {
  const struct {
    const char* filter;
    std::vector<std::pair<std::string, std::string>> entries;
  } cases[] = {
      {"All Files (*.*)|*.*|", {{"All Files (*.*)", "*"}}},
      {"Text (*.txt)|*.txt;*.doc|All (*.*)|*.*|",
       {{"Text (*.txt)", "*.txt *.doc"}, {"All (*.*)", "*"}}},
      {"No end bar|*.c", {{"No end bar", "*.c"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const DialogFilter& f : ParseDialogFilter(c.filter)) got.emplace_back(f.label, f.patterns);
    EXPECT_EQ(got, c.entries) << c.filter;
  }
}

using FileOpenDialogTest = DialogFolderFixture;

TEST_F(FileOpenDialogTest, StartsInTheCurrentFolderAndListsNamesWithoutADot) {
  DialogDriver::FileDialogSeen seen;
  driver_.Then(DialogDriver::ChooseFile("alpha.txt", &seen, "README"));
  std::string name;
  const int r = RunFileOpenDialog(nullptr, "Mivra: File 1", "All Files (*.*)|*.*|", name,
                                  OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(name, (dir_ / "alpha.txt").string());
  EXPECT_EQ(seen.title, QString("Mivra: File 1"));
  EXPECT_EQ(seen.directory, QString::fromStdString(dir_.string()));
  EXPECT_EQ(seen.filters, QStringList{"All Files (*.*)"});
  EXPECT_TRUE(seen.listed.contains("README")) << seen.listed.join(",").toStdString();
  EXPECT_TRUE(seen.listed.contains("alpha.txt"));
}

TEST_F(FileOpenDialogTest, AFullPathNamesTheFolderAndTheFileAndChangesTheCurrentFolder) {
  DialogDriver::FileDialogSeen seen;
  driver_.Then(DialogDriver::ChooseFile("beta.c", &seen));
  std::string name = (dir_ / "sub" / "beta.c").string();
  ASSERT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST),
            IDOK);
  EXPECT_EQ(seen.directory, QString::fromStdString((dir_ / "sub").string()));
  EXPECT_EQ(seen.nameField, QString("beta.c"));
  EXPECT_EQ(fs::current_path(), dir_ / "sub");
}

TEST_F(FileOpenDialogTest, CancelAndMissingFiles) {
  driver_.Then(DialogDriver::CancelFile());
  std::string name = "kept";
  EXPECT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST),
            IDCANCEL);
  EXPECT_EQ(name, "kept");

  // A name that does not exist is refused by the dialog itself, with a
  // message; the step then gives up and cancels.
  DialogDriver::MessageSeen refusal;
  driver_.Then(DialogDriver::ChooseFile("missing.txt"));
  driver_.Then(DialogDriver::AcceptMessage(&refusal));
  EXPECT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST),
            IDCANCEL);
  EXPECT_TRUE(refusal.text.contains("missing.txt")) << refusal.text.toStdString();
  EXPECT_EQ(fs::current_path(), dir_);
}

// The dialog leaves no history or settings behind.
TEST_F(FileOpenDialogTest, WritesNoSettings) {
  driver_.Then(DialogDriver::ChooseFile("alpha.txt"));
  std::string name;
  ASSERT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST), IDOK);
  // Where Qt's dialog keeps its state, there is none to be read back.
  QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  EXPECT_FALSE(settings.contains(QStringLiteral("FileDialog/lastVisited")))
      << settings.fileName().toStdString();
  EXPECT_FALSE(settings.contains(QStringLiteral("FileDialog/history")));
}

// Types name into the file dialog's name field, a key per character with
// the character as its text (the way a keyboard layout delivers letters
// beyond ASCII, which QTest::keyClicks cannot send), then presses Enter. The
// file must be taken: a refusal box fails the test and is closed.
DialogDriver::Step TypeName(const QString& name, DialogDriver::FileDialogSeen* seen = nullptr) {
  return [=](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr) << "the modal window is no file dialog";
    if (seen) {
      seen->directory = dialog->directory().absolutePath();
      if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) seen->nameField = edit->text();
    }
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    QApplication::setActiveWindow(dialog);
    edit->setFocus();
    edit->selectAll();
    for (QChar c : name) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(edit->text(), name) << "typing did not reach the name field";
    QObject guard;
    std::function<void()> refuse = [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "the dialog refused " << name.toStdString() << ": " << box->text().toStdString();
        box->reject();
      }
      if (dialog->isVisible()) QTimer::singleShot(10, &guard, refuse);
    };
    QTimer::singleShot(10, &guard, refuse);
    QTest::keyClick(edit, Qt::Key_Return);
    if (dialog->isVisible()) dialog->reject();  // not accepted: do not hang
  };
}

// Names that Qt's dialog would read wrongly: bytes that are not UTF-8 (typed
// as the pane shows such bytes, as Latin-1) and quotes (which Qt reads as a
// list of names). Each is typed into the real dialog and gives back the
// file's own bytes.
TEST_F(FileOpenDialogTest, NamesNotInUtf8AndNamesWithQuotesCanBeTyped) {
  const struct {
    std::string bytes;
    QString typed;
  } cases[] = {
      {"caf\xe9.txt", QString::fromUtf8("caf\u00e9.txt")},
      {"x\xff\xfe", QString::fromUtf8("x\u00ff\u00fe")},
      {"say \"hi\".txt", QStringLiteral("say \"hi\".txt")},
      {"\"both\" \xe4.c", QString::fromUtf8("\"both\" \u00e4.c")},
      {"caf\xc3\xa9-utf8.txt", QString::fromUtf8("caf\u00e9-utf8.txt")},  // UTF-8: Qt's own way
  };
  for (const auto& c : cases) {
    std::ofstream(dir_ / c.bytes) << "x\n";
    driver_.Then(TypeName(c.typed));
    std::string name;
    EXPECT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST), IDOK)
        << c.bytes;
    EXPECT_EQ(name, (dir_ / c.bytes).string());
    EXPECT_EQ(fs::current_path(), dir_);
    EXPECT_TRUE(driver_.Done());
  }

  // Such a name as the initial full path (the second dialog of Open Files
  // starts with the first file's) shows in its folder, as the pane would
  // show it, and comes back unchanged.
  std::ofstream(dir_ / "sub" / "d\xe9j\xe0") << "x\n";
  DialogDriver::FileDialogSeen seen;
  driver_.Then(TypeName(QString::fromUtf8("d\u00e9j\u00e0"), &seen));
  std::string name = (dir_ / "sub" / "d\xe9j\xe0").string();
  ASSERT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST), IDOK);
  EXPECT_EQ(seen.directory, QString::fromStdString((dir_ / "sub").string()));
  EXPECT_EQ(seen.nameField, QString::fromUtf8("d\u00e9j\u00e0"));
  EXPECT_EQ(name, (dir_ / "sub" / "d\xe9j\xe0").string());
  EXPECT_EQ(fs::current_path(), dir_ / "sub");

  // A quote in a name that does not exist is still refused as missing.
  DialogDriver::MessageSeen refusal;
  driver_.Then(DialogDriver::ChooseFile(QStringLiteral("no \"such\" file")));
  driver_.Then(DialogDriver::AcceptMessage(&refusal));
  EXPECT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST), IDCANCEL);
  EXPECT_FALSE(refusal.text.isEmpty());
}

// Deep paths are ordinary; the name is never cut.
TEST_F(FileOpenDialogTest, NamesOfAnyLength) {
  fs::path deep = dir_;
  for (int i = 0; i < 12; ++i) deep /= "a-rather-long-folder-name";
  fs::create_directories(deep);
  std::ofstream(deep / "file.txt") << "x\n";
  driver_.Then(DialogDriver::ChooseFile("file.txt"));
  std::string name = (deep / "file.txt").string();
  ASSERT_GT(name.size(), 300u);
  ASSERT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST),
            IDOK);
  EXPECT_EQ(name, (deep / "file.txt").string());
}


// The detail view of a dialog once its folder is listed and every row's type
// is known.
QTreeView* ListedDetails(QWidget* w, int rows) {
  auto* dialog = qobject_cast<QFileDialog*>(w);
  if (!dialog) return nullptr;
  auto* view = dialog->findChild<QTreeView*>("treeView");
  if (!view) return nullptr;
  const auto typed = [&] {
    QAbstractItemModel* m = view->model();
    if (m->rowCount(view->rootIndex()) < rows) return false;
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r)
      if (m->index(r, 2, view->rootIndex()).data().toString().isEmpty()) return false;
    return true;
  };
  return QTest::qWaitFor(typed, 5000) ? view : nullptr;
}

// Listing a folder reads no file of it: not the regular files (Qt's own
// dialog reads those whose name does not give their type, and blocks on a
// file of /proc that has nothing to give) and not a pipe, which would block
// until a writer came. inotify hears every opening.
TEST_F(FileOpenDialogTest, ListingReadsNoFileAndAPipeDoesNotBlock) {
  std::ofstream(dir_ / "noext") << "#!/bin/sh\necho hi\n";
  std::ofstream(dir_ / "data.bin") << std::string(70000, 'x');
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir_.c_str(), IN_OPEN | IN_ACCESS), 0);

  QStringList types, opened;
  driver_.Then(DialogDriver::Inspect([&](QWidget* w) {
    QTreeView* view = ListedDetails(w, 5);
    ASSERT_NE(view, nullptr) << "the folder was not listed with its types";
    QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r)
      types << m->index(r, 0, view->rootIndex()).data().toString() + ": " +
                   m->index(r, 2, view->rootIndex()).data().toString();
    QTest::qWait(200);  // a look that came late would still be heard
  }));
  std::string name;
  EXPECT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST), IDCANCEL);

  char buffer[4096];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
    for (char* p = buffer; p < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(p);
      if (event->len && !(event->mask & IN_ISDIR)) opened << QString::fromLocal8Bit(event->name);
      p += sizeof(inotify_event) + event->len;
    }
  ::close(watch);
  EXPECT_EQ(opened, QStringList()) << types.join(", ").toStdString();
  EXPECT_TRUE(types.contains("sub: Folder")) << types.join(", ").toStdString();
}

// At the size the dialog opens with, the Size, Type and Date Modified
// columns show their texts, and their headers, whole and in view.
TEST_F(FileOpenDialogTest, ColumnsShowTheirTextsWhole) {
  const struct {
    const char* name;
    std::uintmax_t size;
  } files[] = {
      {"big.iso", 1073731000},  // "1023.99 MiB": sparse, nothing written
      {"kibi", 1048565},
      {"slides.pptx", 10},
      {"letter.odt", 10},
      {"archive.tar.gz", 10},
  };
  for (const auto& f : files) {
    { std::ofstream(dir_ / f.name); }
    fs::resize_file(dir_ / f.name, f.size);
    // A late day of a month with a long name, late in the day.
    const QDateTime when(QDate(2026, 9, 28), QTime(23, 58, 58));
    const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir_ / f.name).c_str(), times, 0), 0);
  }
  std::vector<std::string> problems;
  QString shown;
  driver_.Then(DialogDriver::Inspect([&](QWidget* w) {
    QTreeView* view = ListedDetails(w, 8);
    ASSERT_NE(view, nullptr) << "the folder was not listed with its types";
    const QHeaderView* header = view->header();
    // A cell's text is drawn inside the focus frame's margin on each side,
    // and cut short when it is wider than what is left.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int headerMargin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QAbstractItemModel* m = view->model();
    for (int column = 1; column <= 3; ++column) {
      const int left = header->sectionViewportPosition(column);
      const int width = std::min(header->sectionSize(column), view->viewport()->width() - left);
      const QString label = m->headerData(column, Qt::Horizontal).toString();
      if (header->fontMetrics().horizontalAdvance(label) + 2 * headerMargin > width)
        problems.push_back("header " + label.toStdString());
      for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
        const QString text = m->index(r, column, view->rootIndex()).data().toString();
        shown += text + " | ";
        if (view->fontMetrics().horizontalAdvance(text) + 2 * margin > width)
          problems.push_back(text.toStdString() + " in " + std::to_string(width) + " px");
      }
    }
    const QByteArray grabs = qgetenv("MIVRA_GRAB_DIR");
    if (!grabs.isEmpty())
      w->grab().save(QString("%1/file-dialog-r%2.png").arg(QString::fromLocal8Bit(grabs)).arg(w->devicePixelRatio()));
  }));
  std::string name;
  EXPECT_EQ(RunFileOpenDialog(nullptr, "t", "All Files (*.*)|*.*|", name, OFN_FILEMUSTEXIST), IDCANCEL);
  EXPECT_EQ(problems, std::vector<std::string>()) << shown.toStdString();
}

}  // namespace
