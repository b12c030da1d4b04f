#include "platform/widgets/DialogIconProvider.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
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
  // The database gives a regular file's type from its name, without the
  // folder, and any other entry's from its kind alone.
  struct stat st {};
  const bool known = ::stat(QFile::encodeName(info.filePath()).constData(), &st) == 0;
  const QString key = QString::number(st.st_mode & S_IFMT) + QLatin1Char('/') + info.fileName();
  if (known) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto it = types_.constFind(key); it != types_.constEnd()) return *it;
  }
  // By the name (and, for what is not a regular file, the mode) only:
  // the database opens no file for this match.
  const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  const QString name = mime.name();
  QString shown;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto it = comments_.constFind(name); it != comments_.constEnd()) shown = *it;
  }
  if (shown.isEmpty()) {
    const QString comment = mime.comment();
    shown = comment.isEmpty() ? name : comment;
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  comments_.insert(name, shown);
  if (known) {
    if (types_.size() >= kRememberedNames) types_.clear();
    types_.insert(key, shown);
  }
  return shown;
}
