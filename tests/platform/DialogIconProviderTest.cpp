// The file dialogs' type names: the MIME database's comment for what the
// name gives, the same on every asking, from any thread.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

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

}  // namespace
