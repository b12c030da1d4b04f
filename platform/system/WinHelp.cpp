#include "platform/system/WinHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <optional>

#include "platform/types/Handles.h"
#include "platform/widgets/HelpWindow.h"

// Where the installed program keeps its data, as the build gives it: the
// folder relative to the program's own folder, which holds wherever the
// installed tree is moved to, and the folder the build was configured to
// install to. A build that gives none searches the program's folder only.
#ifndef MIVRA_RELATIVE_DATADIR
#define MIVRA_RELATIVE_DATADIR ""
#endif
#ifndef MIVRA_DATADIR
#define MIVRA_DATADIR ""
#endif

namespace {

std::optional<std::string>& DataFolderForTesting() {
  static std::optional<std::string> folder;
  return folder;
}

QStringList DataFolders() {
  if (const auto& substitute = DataFolderForTesting()) return {QString::fromStdString(*substitute)};
  QStringList folders;
  QString relative = QString::fromUtf8(MIVRA_RELATIVE_DATADIR);
  if (!relative.isEmpty())
    folders << QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(relative));
  QString absolute = QString::fromUtf8(MIVRA_DATADIR);
  if (!absolute.isEmpty()) folders << QDir::cleanPath(absolute);
  return folders;
}

// The help file's full path, or an empty string when it is in none of the
// search folders.
QString FindHelpFile(const QString& name) {
  if (name.isEmpty()) return {};
  if (QDir::isAbsolutePath(name)) return QFileInfo(name).isFile() ? name : QString();
  for (const auto& folder : HelpSearchFolders()) {
    QFileInfo candidate(QDir(QString::fromStdString(folder)), name);
    if (candidate.isFile()) return candidate.absoluteFilePath();
  }
  return {};
}

void ReportMissing(HWND owner, const QString& name) {
  QStringList folders;
  for (const auto& folder : HelpSearchFolders()) folders << QString::fromStdString(folder);
  QMessageBox box(QMessageBox::Warning, QObject::tr("Help"),
                  QObject::tr("Cannot find the help file %1.").arg(name), QMessageBox::Ok,
                  WidgetOf(owner, "WinHelp"));
  box.setInformativeText(QObject::tr("The help file is looked for in these folders:\n%1")
                             .arg(folders.join('\n')));
  box.exec();
}

void CloseHelpWindow() { delete HelpWindow::Current(); }

BOOL ShowContents(HWND owner, const char* file) {
  QString name = QString::fromUtf8(file != nullptr ? file : "");
  QString path = FindHelpFile(name);
  if (path.isEmpty()) {
    ReportMissing(owner, name);
    return FALSE;
  }
  HelpWindow* window = HelpWindow::Current();
  if (window == nullptr) {
    window = new HelpWindow;
    // The help window goes when the program's event loop ends, even if
    // nobody asks the help system to quit.
    static bool closesAtQuit = false;
    if (!closesAtQuit) {
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, CloseHelpWindow);
      closesAtQuit = true;
    }
  }
  window->ShowContents(path);
  return TRUE;
}

}  // namespace

BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD) {
  switch (command) {
    case HELP_CONTENTS:
      return ShowContents(owner, file);
    case HELP_QUIT:
      CloseHelpWindow();
      return TRUE;
    default:
      return FALSE;
  }
}

std::vector<std::string> HelpSearchFolders() {
  QStringList folders{QCoreApplication::applicationDirPath()};
  // An empty name would stand for the current folder.
  for (const QString& folder : DataFolders())
    if (!folder.isEmpty() && !folders.contains(folder)) folders << folder;
  std::vector<std::string> result;
  for (const QString& folder : folders) result.push_back(folder.toStdString());
  return result;
}

void SetHelpDataFolderForTesting(const char* folder) {
  if (folder != nullptr) DataFolderForTesting() = folder;
  else DataFolderForTesting().reset();
}
