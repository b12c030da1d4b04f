// The file dialogs' type names: the MIME database's comment for what the
// name gives, the same on every asking, from any thread.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <QDir>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include "platform/widgets/DialogIconProvider.h"

namespace {

// What the database itself says of a name, asked afresh.
QString Reference(const QFileInfo& info) {
  const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

TEST(DialogIconProvider, TypesAreTheDatabasesCommentsOnEveryAskingFromAnyThread) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const char* names[] = {"a.c", "b.c", "notes.txt", "archive.tar.gz", "plain.gz", "Makefile",
                         "noext", "photo.PNG", "script.sh"};
  std::vector<QFileInfo> files;
  for (const char* name : names) {
    QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    files.emplace_back(dir.filePath(name));
  }
  DialogIconProvider provider;
  std::vector<std::thread> askers;
  std::vector<std::vector<QString>> answers(4);
  for (auto& answer : answers)
    askers.emplace_back([&provider, &files, &answer] {
      for (int round = 0; round < 3; ++round)
        for (const QFileInfo& f : files) answer.push_back(provider.type(f));
    });
  for (std::thread& t : askers) t.join();
  for (const auto& answer : answers)
    for (std::size_t i = 0; i < answer.size(); ++i)
      EXPECT_EQ(answer[i], Reference(files[i % files.size()])) << files[i % files.size()].fileName().toStdString();
  EXPECT_NE(provider.type(files[0]), provider.type(files[2])) << "a C file and a text file differ";
  EXPECT_NE(provider.type(files[3]), provider.type(files[4])) << "a compressed tar file is not a gzip file";
}

// The same name, once a regular file and once a pipe, in two folders: each
// keeps its own type, whichever was asked first.
TEST(DialogIconProvider, ANamesTypeDependsOnTheKindOfEntry) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath("files") && QDir(dir.path()).mkpath("pipes"));
  const QFileInfo file(dir.filePath("files/x.c")), pipe(dir.filePath("pipes/x.c"));
  QFile(file.filePath()).open(QIODevice::WriteOnly);
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe.filePath()).constData(), 0600), 0);
  for (const bool fileFirst : {true, false}) {
    DialogIconProvider provider;
    const QString first = provider.type(fileFirst ? file : pipe);
    const QString second = provider.type(fileFirst ? pipe : file);
    EXPECT_EQ(fileFirst ? first : second, Reference(file));
    EXPECT_EQ(fileFirst ? second : first, Reference(pipe));
    EXPECT_NE(first, second);
  }
}

}  // namespace
