#include "platform/classlib/TApplication.h"

#include <malloc.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <cassert>
#include <string>

#include "platform/widgets/FontConfigPreload.h"
#include "platform/widgets/ProgramFonts.h"
#include "platform/widgets/SharedTitleBarIconStyle.h"
#include "platform/classlib/TFrameWindow.h"

namespace {
TApplication* current = nullptr;

// Buffers the size of a file (a pane's text, the comparison's line records)
// come and go with every comparison. glibc's allocator raises the size from
// which a block gets pages of its own to that of the first such block freed,
// and from then on cuts them from the heap, where the small objects made in
// between keep the freed room from joining up: the heap goes on growing for
// hundreds of comparisons before it settles. A fixed size keeps blocks from
// this one up on pages of their own, given back to the system when freed.
constexpr int kOwnPagesFrom = 128 * 1024;  // glibc's own starting size

// Qt's regular expressions are compiled to machine code before their first
// match unless QT_ENABLE_REGEXP_JIT is 0, and Qt makes a new one for each
// match in the file dialogs: for every name listed, the file-type lookup
// matches the names' patterns, and the list its filters. Each of those is
// matched once, on a short name, so the machine code costs some 150,000
// instructions that the match never earns back (a dialog in a folder of 50
// files spent 11 million on it). The program itself matches no regular
// expressions. A setting of the user's own is left as it is. Read by Qt once,
// at the first match, so set before anything runs.
void InterpretRegularExpressions() {
  if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) qputenv("QT_ENABLE_REGEXP_JIT", "0");
}
}  // namespace

// The window system as the application started it: the QApplication, if
// this object made it, and its arguments, which must outlive it.
struct TApplicationSystem {
  std::string programName;
  int argc = 1;
  char* argv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> app;
  // Made before the application object, waited for before the main window
  // is made (the first font is measured there).
  std::unique_ptr<FontConfigPreload> fonts;
  QMetaObject::Connection idle;
  bool looping = false;  // inside Run's message loop
};

TApplication::TApplication(const char* name) : TModule(name), System(new TApplicationSystem) {
  assert(!current && "one application at a time");
  current = this;
  if (!QApplication::instance()) {
    System->programName = name ? name : "mivra";
    System->argv[0] = System->programName.data();
    System->fonts = std::make_unique<FontConfigPreload>();
    InterpretRegularExpressions();
    System->app = std::make_unique<QApplication>(System->argc, System->argv);
  }
  // The program ends when its main window is destroyed, not when the last
  // window closes (a message box may be the last one).
  QApplication::setQuitOnLastWindowClosed(false);
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
  InstallSharedTitleBarIconStyle();
  program_fonts::InstallInterfaceFont();
}

TApplication::~TApplication() {
  QObject::disconnect(System->idle);
  delete MainWindow;
  MainWindow = nullptr;
  // Windows destroyed during the loop are deleted now, before the window
  // system goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  current = nullptr;
}

TApplication* TApplication::Current() { return current; }

void TApplication::SetMainWindow(TFrameWindow* window) { MainWindow = window; }

void TApplication::InitMainWindow() { SetMainWindow(new TFrameWindow(nullptr, GetName())); }

bool TApplication::InitInstance() {
  if (System->fonts) System->fonts->Wait();
  InitMainWindow();
  if (!MainWindow || !MainWindow->Create()) return false;
  MainWindow->Show(SW_SHOW);
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    System->idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { IdleAction(); });
  return true;
}

int TApplication::Run() {
  if (!InitInstance()) return 1;
  System->looping = true;
  int result = QApplication::exec();
  System->looping = false;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}

void TApplication::IdleAction() {
  if (MainWindow && MainWindow->HWindow) MainWindow->IdleAction();
}

void TApplication::MainWindowDestroyed() {
  QObject::disconnect(System->idle);
  // Only a running loop is ended: outside one, exit would make every later
  // modal loop (a message box) return at once.
  if (System->looping) QCoreApplication::exit(0);
}
