// Accelerators on keyboard layouts whose letters are not Latin. Ctrl with the
// key that carries O on a Latin keyboard is Ctrl+O on a Russian or Greek
// layout too, as Qt's own shortcuts take it. Only the X server's keymap says
// which Latin key a Cyrillic or Greek letter sits on, so the keys are real
// presses through the X test extension, on the display the tests run on,
// with setxkbmap switching its layout; elsewhere the test is skipped.
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/FrameApp.h"

namespace {

using frame_test::TAllKeysChild;
using frame_test::TFrameApp;
using frame_test::trail;

// Key presses as the X server makes them from its keyboard: keycodes, which
// the current layout turns into symbols.
class TXKeyboard {
 public:
  explicit TXKeyboard(xcb_connection_t* connection) : Connection(connection) {}

  // The keycode whose symbols, in any layout of the keymap, include sym; 0
  // if none.
  xcb_keycode_t KeycodeOf(xcb_keysym_t sym) const {
    const xcb_setup_t* setup = xcb_get_setup(Connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        Connection, xcb_get_keyboard_mapping(Connection, setup->min_keycode, uint8_t(count)), nullptr);
    if (!reply) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t found = 0;
    for (int k = 0; k < count && !found; ++k)
      for (int i = 0; i < reply->keysyms_per_keycode; ++i)
        if (syms[k * reply->keysyms_per_keycode + i] == sym) found = xcb_keycode_t(setup->min_keycode + k);
    free(reply);
    return found;
  }
  // Presses the keys in order and releases them in reverse.
  void Chord(std::vector<xcb_keycode_t> keys) const {
    for (xcb_keycode_t k : keys) xcb_test_fake_input(Connection, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k)
      xcb_test_fake_input(Connection, XCB_KEY_RELEASE, *k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(Connection);
  }

 private:
  xcb_connection_t* Connection;
};

// Runs setxkbmap on the display; "" on success, else what went wrong.
std::string SetXkbMap(const QStringList& args, QString* out = nullptr) {
  QProcess p;
  p.start(QStringLiteral("setxkbmap"), args);
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return "setxkbmap " + args.join(' ').toStdString() + " failed: " + p.readAllStandardError().toStdString();
  if (out) *out = QString::fromLocal8Bit(p.readAllStandardOutput());
  return "";
}

// Lets events run until done() or two seconds have passed.
bool PumpUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 2000) QTest::qWait(10);
  return done();
}

// Notes the text of the key presses that reach a window.
class TTyped : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) text += static_cast<QKeyEvent*>(e)->text();
    return false;
  }
  QString text;
};

struct TLetter {
  char letter;          // the Latin letter of the key, and what the command notes
  xcb_keysym_t keysym;  // that letter's keysym, lower case
};

const TLetter kLetters[] = {{'O', 'o'}, {'N', 'n'}, {'P', 'p'}, {'F', 'f'},
                            {'L', 'l'}, {'C', 'c'}, {'X', 'x'}};

// The layouts: the Latin one first, then two with other scripts, each with
// a Latin layout after it as a user would set them up ("ru,us": Russian
// active, US as the second group).
const char* const kLayouts[] = {"us", "ru,us", "gr,us"};

class KeyboardLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display (QT_QPA_PLATFORM=xcb): only the X keymap tells which Latin key "
                      "a letter of another layout sits on; platform is "
                   << QGuiApplication::platformName().toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
        << "setxkbmap (package x11-xkb-utils) is needed on an X display";
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11 && x11->connection());
    Connection = x11->connection();
    auto* version = xcb_test_get_version_reply(Connection, xcb_test_get_version(Connection, 2, 1), nullptr);
    ASSERT_TRUE(version) << "the X server has no XTEST extension";
    free(version);
    QString query;
    ASSERT_EQ(SetXkbMap({QStringLiteral("-query")}, &query), "");
    for (const QString& line : query.split('\n'))
      if (line.startsWith(QLatin1String("layout:"))) OriginalLayout = line.mid(7).trimmed();
    ASSERT_EQ(SetXkbMap({QStringLiteral("-layout"), QStringLiteral("us")}), "");
    trail.clear();
  }
  void TearDown() override {
    // Other tests may share the display.
    if (Connection) SetXkbMap({QStringLiteral("-layout"), OriginalLayout.isEmpty() ? QStringLiteral("us") : OriginalLayout});
  }

  // Makes w the active window with the X input focus.
  static void Activate(QWidget* w) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    w->raise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << "the window did not get the focus";
  }

  xcb_connection_t* Connection = nullptr;
  QString OriginalLayout;
};

TEST_F(KeyboardLayout, CtrlLettersActAsOnALatinLayoutAndAsQtShortcuts) {
  TXKeyboard keyboard(Connection);
  const xcb_keycode_t ctrl = keyboard.KeycodeOf(0xffe3);  // XK_Control_L
  ASSERT_NE(ctrl, 0);
  std::vector<xcb_keycode_t> keycodes;
  for (const TLetter& l : kLetters) {
    keycodes.push_back(keyboard.KeycodeOf(l.keysym));
    ASSERT_NE(keycodes.back(), 0) << l.letter;
  }

  // The reference: the same keys as Qt shortcuts of a plain window.
  QWidget reference;
  reference.setWindowTitle(QStringLiteral("reference"));
  reference.resize(200, 100);
  std::string referenceTrail;
  for (const TLetter& l : kLetters) {
    auto* s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(l.letter)), &reference);
    QObject::connect(s, &QShortcut::activated, [&referenceTrail, l] { referenceTrail += l.letter; });
  }
  TTyped typed;
  reference.installEventFilter(&typed);

  TFrameApp app;
  ASSERT_TRUE(app.InitInstance());
  auto* child = new TAllKeysChild(*app.Client);
  ASSERT_TRUE(child->Create());
  auto* frame = static_cast<QMainWindow*>(app.Frame->GetWidget());
  frame->resize(400, 300);

  for (const char* layout : kLayouts) {
    SCOPED_TRACE(layout);
    ASSERT_EQ(SetXkbMap({QStringLiteral("-layout"), QString::fromLatin1(layout)}), "");

    Activate(&reference);
    // The layout is in force: the key marked O types a Latin letter on the
    // Latin layout only.
    typed.text.clear();
    keyboard.Chord({keycodes[0]});
    ASSERT_TRUE(PumpUntil([&] { return !typed.text.isEmpty(); })) << "no key press arrived";
    const bool latin = std::string(layout) == "us";
    EXPECT_EQ(typed.text == QLatin1String("o"), latin) << "typed " << typed.text.toStdString();

    referenceTrail.clear();
    for (std::size_t i = 0; i < keycodes.size(); ++i) {
      keyboard.Chord({ctrl, keycodes[i]});
      const std::size_t want = i + 1;
      PumpUntil([&] { return referenceTrail.size() >= want; });
    }
    EXPECT_EQ(referenceTrail, "ONPFLCX") << "Qt's own shortcuts";

    Activate(frame);
    trail.clear();
    for (std::size_t i = 0; i < keycodes.size(); ++i) {
      keyboard.Chord({ctrl, keycodes[i]});
      const std::size_t want = i + 1;
      PumpUntil([&] { return trail.size() >= want; });
    }
    QTest::qWait(50);  // a second run of one key would show here
    EXPECT_EQ(trail, "ONPFLCX") << "the accelerators, each once";
  }
  delete child;
}

}  // namespace
