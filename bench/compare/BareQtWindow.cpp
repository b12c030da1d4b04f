// The baseline of the start-to-comparison-shown benchmark: a bare Qt 6
// window that shows two files side by side in two plain text views, and
// nothing else: no comparison, no menus, no toolbar, no dialogs.
//
//   mivra_bare_qt_window [--quit] FILE1 FILE2
//
// The window's title is FILE2, as Mivra's comparison window is captioned,
// so that bench/shown_time.py finds both by the same title. Stays up until
// it is ended; with --quit (for a profiler) it ends once the window has
// been painted.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

QPlainTextEdit* View(const char* name, QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  QFile file(QString::fromLocal8Bit(name));
  if (file.open(QIODevice::ReadOnly)) view->setPlainText(QString::fromUtf8(file.readAll()));
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  return view;
}

}  // namespace

// Ends the program after the first paint of the widget it watches.
class QuitAfterPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool quit = argc > 1 && std::strcmp(argv[1], "--quit") == 0;
  if (argc != 3 + quit) {
    std::fprintf(stderr, "usage: mivra_bare_qt_window [--quit] FILE1 FILE2\n");
    return 2;
  }
  const char* file1 = argv[1 + quit];
  const char* file2 = argv[2 + quit];
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(View(file1, &window));
  layout->addWidget(View(file2, &window));
  window.setWindowTitle(QString::fromLocal8Bit(file2));
  QuitAfterPaint quitter;
  if (quit) window.installEventFilter(&quitter);
  window.resize(1000, 700);
  window.show();
  return app.exec();
}
