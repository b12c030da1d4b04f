#include "platform/FileOpenDialogRun.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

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

}  // namespace

int RunFileOpenDialog(QWidget* parent, const std::string& title, const std::string& filter,
                      std::string& fileName, DWORD flags) {
  KeepNoDialogSettings();
  QFileDialog dialog(parent, QString::fromStdString(title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode((flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);

  // Qt reads a filter's patterns from its last parentheses; they are added
  // after the label and hidden, so the combo box shows the label as written.
  QStringList names;
  for (const DialogFilter& f : ParseDialogFilter(filter))
    names << QString::fromStdString(f.label) + " (" + QString::fromStdString(f.patterns) + ")";
  if (!names.isEmpty()) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(names);
  }

  const QString initial = QString::fromStdString(fileName);
  const QFileInfo initialInfo(initial);
  if (!initial.isEmpty() && initialInfo.isAbsolute()) {
    dialog.setDirectory(initialInfo.absolutePath());
    dialog.selectFile(initialInfo.fileName());
  } else {
    dialog.setDirectory(QDir::currentPath());
    if (!initial.isEmpty()) dialog.selectFile(initial);
  }

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  const QFileInfo chosen(dialog.selectedFiles().constFirst());
  fileName = chosen.absoluteFilePath().toStdString();
  if (!(flags & OFN_NOCHANGEDIR)) QDir::setCurrent(chosen.absolutePath());
  return IDOK;
}
