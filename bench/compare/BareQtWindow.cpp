// The baseline of the start-to-comparison-shown benchmark: a bare Qt 6
// window that shows two files side by side in two plain text views, and
// nothing else: no comparison, no menus, no toolbar, no dialogs.
//
//   mivra_bare_qt_window FILE1 FILE2
//
// The window's title is FILE2, as Mivra's comparison window is captioned,
// so that bench/shown_time.py finds both by the same title. Stays up until
// it is ended.
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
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

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    fprintf(stderr, "usage: mivra_bare_qt_window FILE1 FILE2\n");
    return 2;
  }
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(View(argv[1], &window));
  layout->addWidget(View(argv[2], &window));
  window.setWindowTitle(QString::fromLocal8Bit(argv[2]));
  window.resize(1000, 700);
  window.show();
  return app.exec();
}
