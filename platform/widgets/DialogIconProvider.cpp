#include "platform/widgets/DialogIconProvider.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace {

bool IsRoot(const QFileInfo& info) {
  const QString path = info.absoluteFilePath();
  return path.isEmpty() || path == QStringLiteral("/");
}

}  // namespace

DialogIconProvider::DialogIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

QIcon DialogIconProvider::icon(const QFileInfo& info) const {
  if (IsRoot(info)) return icon(Drive);
  if (info.isDir()) return icon(Folder);
  return icon(File);
}

QString DialogIconProvider::type(const QFileInfo& info) const {
  if (IsRoot(info)) return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
  if (info.isDir()) return QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
  if (info.isSymLink()) return QCoreApplication::translate("QAbstractFileIconProvider", "Shortcut");
  // By the name (and, for what is not a regular file, the mode) only:
  // the database opens no file for this match.
  const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  const QString name = mime.name();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto it = comments_.constFind(name); it != comments_.constEnd()) return *it;
  }
  const QString comment = mime.comment();
  const QString shown = comment.isEmpty() ? name : comment;
  const std::lock_guard<std::mutex> lock(mutex_);
  comments_.insert(name, shown);
  return shown;
}
