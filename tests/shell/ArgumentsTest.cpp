// The program's start with a command line. This test program makes no
// window system of its own: the application object starts it, as in the
// program, while the process's command line carries options that Qt would
// obey ("-platform nosuchplatform" would stop it) and two file names.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TStatusBar.h"
#include "shell/TMDIFileApp.h"

TEST(Arguments, AreIgnored) {
  TMDIFileApp app("Mivra");
  EXPECT_EQ(QCoreApplication::arguments().size(), 1);
  ASSERT_TRUE(app.InitInstance());
  // The platform the environment names, never the one on the command line.
  EXPECT_EQ(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
  EXPECT_TRUE(app.Client->GetChildren().empty()) << "no comparison window";
  EXPECT_STREQ(app.StatusBar->GetText(), "");
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
