#include "platform/widgets/FileOpenDialogRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <map>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QToolButton>
#include <QWindow>

#include "platform/widgets/DialogColumns.h"
#include "platform/widgets/DialogIconProvider.h"
#include "platform/widgets/PathText.h"

std::vector<DialogFilter> ParseDialogFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : filter) {
    if (c == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);

  std::vector<DialogFilter> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns;
    std::size_t start = 0;
    while (start <= parts[i + 1].size()) {
      std::size_t end = parts[i + 1].find(';', start);
      if (end == std::string::npos) end = parts[i + 1].size();
      std::string p = parts[i + 1].substr(start, end - start);
      if (p == "*.*") p = "*";
      if (!p.empty()) patterns += (patterns.empty() ? "" : " ") + p;
      start = end + 1;
    }
    out.push_back({parts[i], patterns});
  }
  return out;
}

namespace {

// Qt's file dialog keeps its history, last folder and view settings in the
// user's Qt settings file. The program keeps no settings and writes no files,
// so that store is pointed at a place that cannot be created (a path below a
// device file): nothing is read from it and nothing is written.
void KeepNoDialogSettings() {
  static const bool done = [] {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope,
                         QStringLiteral("/dev/null/mivra-keeps-no-settings"));
    return true;
  }();
  (void)done;
}

// Icons shared by every dialog of the run. The style caches an icon's scaled
// pixmaps, and Qt the names it keeps them under, by the icon; a dialog makes
// its icons anew (its file icons through its icon provider, its tool buttons'
// from the style), so every dialog would leave a new set of names behind.
// The dialogs take the same icon objects instead: one icon provider, which
// makes each kind of file icon once, and the first dialog's tool-button
// icons, which look the same for every dialog.
class TSharedDialogIcons : public QObject {
 public:
  // Owned by the application object, so that the icons go before it does.
  static TSharedDialogIcons& Get() {
    static QPointer<TSharedDialogIcons> icons;
    if (!icons) icons = new TSharedDialogIcons(qApp);
    return *icons;
  }
  void ShareWith(QFileDialog& dialog) {
    dialog.setIconProvider(&provider_);
    for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
      if (button->objectName().isEmpty()) continue;
      auto it = buttonIcons_.find(button->objectName());
      if (it == buttonIcons_.end())
        buttonIcons_.emplace(button->objectName(), button->icon());
      else
        button->setIcon(it->second);
    }
  }

 private:
  explicit TSharedDialogIcons(QObject* parent) : QObject(parent) {}
  DialogIconProvider provider_;
  std::map<QString, QIcon> buttonIcons_;
};

bool Exists(const std::string& bytes, bool* isDirectory = nullptr) {
  struct stat st {};
  if (::stat(bytes.c_str(), &st) != 0) return false;
  if (isDirectory) *isDirectory = S_ISDIR(st.st_mode);
  return true;
}

// The bytes of the existing file or folder whose name reads as path (an
// absolute, clean path): each part is taken as UTF-8 where that exists, else
// as Latin-1 (the text NameText, PathText.h, gives a name that is not
// UTF-8). False when no such file exists.
bool ExistingPathBytes(const QString& path, std::string& bytes) {
  bytes.clear();
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (parts.isEmpty()) return false;
  for (const QString& part : parts) {
    const std::string utf8 = bytes + "/" + part.toStdString();
    if (Exists(utf8)) {
      bytes = utf8;
      continue;
    }
    bool latin1 = true;
    for (QChar c : part) latin1 = latin1 && c.unicode() <= 0xFF;
    if (!latin1) return false;
    const std::string narrow = bytes + "/" + part.toLatin1().toStdString();
    if (!Exists(narrow)) return false;
    bytes = narrow;
  }
  return true;
}

// Qt's file dialog reads the names it lists and the name typed into it as
// UTF-8, and reads a '"' in the typed name as the start of a list of names.
// A file named with bytes that are not UTF-8, or with a quote, would then be
// refused as missing. Accepting looks at the typed text first: when it names
// an existing file that Qt would not find as typed, that file is taken.
class TFileDialog : public QFileDialog {
 public:
  // Made with what no pick changes: Qt's own dialog, the shared icons and
  // the fitted columns.
  explicit TFileDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    TSharedDialogIcons::Get().ShareWith(*this);
    FitDialogColumns(*this);
  }

  std::string TakenBytes;  // the file taken past Qt's reading, or empty

  // Called once a pick's dialog has closed. Qt connects a window's
  // focusObjectChanged to the application at each activation and undoes it
  // when another window is activated, but closing the dialog drops Qt's focus
  // window without undoing it: each showing of the kept dialog would add one
  // more. The connection goes here, and the next activation makes it anew.
  // A platform that activates the closed dialog once more (the offscreen one
  // does, from an event still queued) leaves it Qt's focus window, whose
  // connection must stay: then the window itself goes, connections and all,
  // and the next showing makes a new one.
  void ForgetActivation() {
    QWindow* window = windowHandle();
    if (window == nullptr) return;
    if (window == QGuiApplication::focusWindow())
      destroy();
    else
      QObject::disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
  }

  void accept() override {
    TakenBytes.clear();
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    if (!typed.isEmpty()) {
      const QString path = QDir::cleanPath(directory().absoluteFilePath(typed));
      std::string bytes;
      bool isDirectory = false;
      if (ExistingPathBytes(path, bytes) && Exists(bytes, &isDirectory) && !isDirectory &&
          (typed.contains(QLatin1Char('"')) || bytes != path.toStdString())) {
        TakenBytes = bytes;
        QDialog::accept();
        return;
      }
    }
    QFileDialog::accept();
  }

 protected:
  void showEvent(QShowEvent* event) override {
    if (!Shown) FitDialogWidth(*this);
    Shown = true;
    QFileDialog::showEvent(event);
  }
  // The name field's completion list is a window of its own, which the
  // dialog kept for the next pick would leave open, and which would then
  // take every key of the program.
  void hideEvent(QHideEvent* event) override {
    if (const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      if (QCompleter* completer = edit->completer(); completer && completer->popup())
        completer->popup()->hide();
    QFileDialog::hideEvent(event);
  }

 private:
  bool Shown = false;
};

// The dialog of one pick, for the length of the pick: the run's kept dialog
// when it is free and the pick has a parent to keep it under, else one of
// the pick's own. The kept one is made at the first pick over a window and
// lives as that window's child; a pick over another window deletes it (it
// is hidden then: it is not in use) and keeps one of its own.
//
// Invariant: Taken is true exactly while a lease holds the kept dialog.
class TDialogLease {
 public:
  explicit TDialogLease(QWidget* parent) : Kept(parent != nullptr && !Taken) {
    if (!Kept) {
      Dialog = new TFileDialog(parent);
      return;
    }
    if (KeptDialog && KeptDialog->parentWidget() != parent) delete KeptDialog.data();
    if (!KeptDialog) KeptDialog = new TFileDialog(parent);
    Taken = true;
    Dialog = KeptDialog;
  }
  ~TDialogLease() {
    if (Kept) {
      assert(Taken);
      Taken = false;
    } else {
      delete Dialog.data();
    }
  }
  TDialogLease(const TDialogLease&) = delete;
  TDialogLease& operator=(const TDialogLease&) = delete;

  // Null once the dialog is gone: its parent was deleted during the pick.
  TFileDialog* Get() const { return Dialog.data(); }

 private:
  static inline QPointer<TFileDialog> KeptDialog;
  static inline bool Taken = false;

  const bool Kept;
  QPointer<TFileDialog> Dialog;
};

// Sets everything that one pick's arguments decide, over whatever the last
// pick left in the dialog: its choice, its typed name, its filter.
void PrepareForPick(TFileDialog& dialog, const std::string& title, const std::string& filter,
                    const std::string& fileName, DWORD flags) {
  dialog.TakenBytes.clear();
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode((flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);

  // Qt reads a filter's patterns from its last parentheses; they are added
  // after the label and hidden, so the combo box shows the label as written.
  // Setting the list selects its first entry; an empty list leaves the
  // model's patterns as they were, which would go on hiding files.
  QStringList names;
  for (const DialogFilter& f : ParseDialogFilter(filter))
    names << QString::fromStdString(f.label) + " (" + QString::fromStdString(f.patterns) + ")";
  dialog.setOption(QFileDialog::HideNameFilterDetails, !names.isEmpty());
  dialog.setNameFilters(names);
  if (names.isEmpty())
    if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({});

  // The last pick's typed text and selection go before the new folder and
  // name come in, in that order: emptying the name field selects the
  // folder's own entry in the list.
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (edit) edit->clear();
  if (auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")))
    if (list->selectionModel()) list->selectionModel()->clear();
  const QString initial = PathText(fileName);
  const QFileInfo initialInfo(initial);
  if (!initial.isEmpty() && initialInfo.isAbsolute()) {
    dialog.setDirectory(initialInfo.absolutePath());
    dialog.selectFile(initialInfo.fileName());
  } else {
    dialog.setDirectory(QDir::currentPath());
    if (!initial.isEmpty()) dialog.selectFile(initial);
  }

  // Last: a title set by the dialog itself (Qt's own follows the accept
  // mode) would be overwritten by then.
  dialog.setWindowTitle(title.empty() ? QFileDialog::tr("Open") : QString::fromStdString(title));
}

}  // namespace

int RunFileOpenDialog(QWidget* parent, const std::string& title, const std::string& filter,
                      std::string& fileName, DWORD flags) {
  KeepNoDialogSettings();
  TDialogLease lease(parent);
  PrepareForPick(*lease.Get(), title, filter, fileName, flags);
  const int result = lease.Get()->exec();
  TFileDialog* dialog = lease.Get();
  if (dialog == nullptr) return IDCANCEL;
  dialog->ForgetActivation();
  if (result != QDialog::Accepted) return IDCANCEL;
  if (!dialog->TakenBytes.empty()) {
    fileName = dialog->TakenBytes;
    if (!(flags & OFN_NOCHANGEDIR)) {
      const std::string folder = fileName.substr(0, std::max<std::size_t>(fileName.rfind('/'), 1));
      // A folder gone since the dialog saw it leaves the current folder
      // as it was; the name is still the choice.
      if (::chdir(folder.c_str()) != 0) return IDOK;
    }
    return IDOK;
  }
  const QStringList selected = dialog->selectedFiles();
  if (selected.isEmpty()) return IDCANCEL;
  const QFileInfo chosen(selected.constFirst());
  fileName = chosen.absoluteFilePath().toStdString();
  if (!(flags & OFN_NOCHANGEDIR)) QDir::setCurrent(chosen.absolutePath());
  return IDOK;
}
