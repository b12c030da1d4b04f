// Where the style's standard icons come from: the desktop's icon theme when
// it names one, and the style's own pictures when it names none (Qt then
// reports "hicolor", every theme's fallback, or nothing).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "platform/widgets/SharedTitleBarIconStyle.h"

namespace {

// Writes an icon theme named `name` into root that has only a 16-pixel
// "folder" icon, filled with colour.
void WriteTheme(const QString& root, const QString& name, QColor colour) {
  const QString dir = root + "/" + name;
  ASSERT_TRUE(QDir().mkpath(dir + "/16x16/places"));
  QFile index(dir + "/index.theme");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=" + name.toUtf8() +
              "\nDirectories=16x16/places\n\n[16x16/places]\nSize=16\nType=Fixed\n");
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(dir + "/16x16/places/folder.png"));
}

// The icon themes of the process, as they were, back at the end of a test.
class IconThemes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    WriteTheme(root_.path(), "hicolor", Qt::red);
    WriteTheme(root_.path(), "desktop-theme", Qt::green);
    QIcon::setThemeSearchPaths({root_.path()});
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(name_);
  }

 private:
  QTemporaryDir root_;
  const QStringList paths_ = QIcon::themeSearchPaths();
  const QString name_ = QIcon::themeName();
};

TEST_F(IconThemes, FolderIconComesFromTheDesktopsThemeOnly) {
  struct Case {
    const char* theme;
    bool fromTheme;  // the theme's green folder, else the style's own
  } cases[] = {{"desktop-theme", true}, {"hicolor", false}};
  for (const Case& c : cases) {
    QIcon::setThemeName(c.theme);
    SharedTitleBarIconStyle style(QStyleFactory::create("Fusion"));
    const QImage folder = style.standardIcon(QStyle::SP_DirIcon).pixmap(16, 16).toImage();
    ASSERT_FALSE(folder.isNull()) << c.theme;
    EXPECT_EQ(folder.pixelColor(8, 8) == QColor(Qt::green), c.fromTheme) << c.theme;
    EXPECT_NE(folder.pixelColor(8, 8), QColor(Qt::red)) << c.theme << ": hicolor is never consulted";
    EXPECT_TRUE(QGuiApplication::desktopSettingsAware()) << c.theme;
  }
}

}  // namespace
