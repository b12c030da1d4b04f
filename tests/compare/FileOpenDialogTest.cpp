#include <filesystem>
#include <fstream>

#include <unistd.h>
#include <QSettings>
#include <gtest/gtest.h>

#include "platform/FileOpenDialogRun.h"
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

class FileOpenDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mivra-dialog-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "sub");
    for (const char* name : {"alpha.txt", "README", "sub/beta.c"})
      std::ofstream(dir_ / name) << "x\n";
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path dir_, old_;
  DialogDriver driver_;
};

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

}  // namespace
