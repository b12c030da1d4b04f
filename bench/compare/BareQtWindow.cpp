// The baseline of the start-to-comparison-shown benchmark: a bare Qt 6
// window that shows two files side by side in two plain text views, and
// nothing else: no comparison, no menus, no toolbar, no dialogs.
//
//   mivra_bare_qt_window [--quit] [--pick] FILE1 FILE2
//
// With --pick, each file is first picked in a file dialog of Qt's own, as
// it comes (a new QFileDialog a pick, Qt's widgets rather than the
// desktop's), answered at once with the file's name, as mivra_compare_bench
// answers Mivra's: the least a program whose user picks the two files in Qt's
// dialogs can cost.
//
// The window's title is FILE2, as Mivra's comparison window is captioned,
// so that bench/shown_time.py finds both by the same title. Stays up until
// it is ended; with --quit (for a profiler) it ends once the window has
// been painted.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

QPlainTextEdit* View(const QString& name, QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  QFile file(name);
  if (file.open(QIODevice::ReadOnly)) view->setPlainText(QString::fromUtf8(file.readAll()));
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  return view;
}

// The file a dialog of Qt's own gives when name is typed into it.
QString Picked(const char* name) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  QTimer::singleShot(0, &dialog, [&dialog, name] {
    dialog.selectFile(QString::fromLocal8Bit(name));
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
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
  int next = 1;
  const bool quit = next < argc && std::strcmp(argv[next], "--quit") == 0;
  next += quit;
  const bool pick = next < argc && std::strcmp(argv[next], "--pick") == 0;
  next += pick;
  if (argc != next + 2) {
    std::fprintf(stderr, "usage: mivra_bare_qt_window [--quit] [--pick] FILE1 FILE2\n");
    return 2;
  }
  const QString file1 = pick ? Picked(argv[next]) : QString::fromLocal8Bit(argv[next]);
  const QString file2 = pick ? Picked(argv[next + 1]) : QString::fromLocal8Bit(argv[next + 1]);
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(View(file1, &window));
  layout->addWidget(View(file2, &window));
  window.setWindowTitle(file2);
  QuitAfterPaint quitter;
  if (quit) window.installEventFilter(&quitter);
  window.resize(1000, 700);
  window.show();
  return app.exec();
}
