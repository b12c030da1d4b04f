// The icons and type names of the file dialogs' lists, decided from each
// entry's name and mode alone.
//
// Qt's own providers find a file's type from its contents (the MIME
// database reads the first bytes of any file whose name does not settle
// it), and so does its folder icon (a folder's .directory file). Reading a
// listed file can block for good: a file of /proc such as /proc/kmsg gives
// nothing until the kernel has something to say, and the dialog waits with
// it. This provider never opens a listed entry:
//  - icons: the drive icon for the root, the folder icon for folders, the
//    file icon for everything else;
//  - types: "Drive", "Folder", "Shortcut" for a symbolic link, and for any
//    other entry the comment of the MIME type its name and mode give (a
//    pipe, a socket and a device are known by their mode).
//
// A type's comment is read from the MIME database's description of the type
// (a file of its own) each time the database is asked for it, and the match
// of a name against the database's patterns costs some 100,000 instructions;
// the file model asks again for every entry each time it hears of it, two or
// three times a listing. The provider keeps each comment once it has it, so
// a folder of a thousand C files reads one description, not a thousand, and
// the type it gave each name of each kind of entry (regular file, pipe,
// device...), up to kRememberedNames of them.
//
// Threads: the dialogs' file-system model asks for types on its own thread
// and on the thread of the widgets; both may ask at once.
#pragma once

#include <mutex>

#include <QFileIconProvider>
#include <QHash>

class DialogIconProvider : public QFileIconProvider {
 public:
  DialogIconProvider();

  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  // Names remembered at most: a large folder's worth. More start afresh.
  static constexpr int kRememberedNames = 8192;

  mutable std::mutex mutex_;
  mutable QHash<QString, QString> comments_;  // guarded by mutex_; by MIME type name
  mutable QHash<QString, QString> types_;     // guarded by mutex_; by kind and name
};
