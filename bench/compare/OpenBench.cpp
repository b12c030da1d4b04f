// Times Mivra's comparison window on two files.
//
//   mivra_compare_bench FILE1 FILE2
//     Runs Open Files on the two files through its real dialogs, answered at
//     once, and prints the time from the second dialog's acceptance to the
//     comparison window's first paint; then stays up (for shown_time.py,
//     which ends it), or quits with --quit.
//   mivra_compare_bench --strip DIR
//     Writes two files with 5,000 differences into DIR, opens them, and
//     prints the median time of one painting of the connector strip with
//     the view at the top and at the last difference (where the walk passes
//     over all 5,000).
// Both print the peak resident memory at the end.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QTimer>

#include "compare/MyMDIChild.h"
#include "compare/MyEditFile.h"
#include "engine/TDiff.h"
#include "platform/resources/CommandIds.h"
#include "platform/classlib/TMDIClient.h"
#include "shell/TMDIFileApp.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Answers the next file dialogs with names, in turn; calls onLast just
// before accepting the last one.
void AnswerDialogs(std::vector<std::string> names, std::function<void()> onLast) {
  QTimer::singleShot(0, [names, onLast]() mutable {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->property("answered").toBool()) {
      AnswerDialogs(names, onLast);
      return;
    }
    // The mark goes when the dialog ends: the next pick shows it again.
    dialog->setProperty("answered", true);
    QObject::connect(
        dialog, &QDialog::finished, dialog, [dialog] { dialog->setProperty("answered", false); },
        Qt::SingleShotConnection);
    const std::string name = names.front();
    names.erase(names.begin());
    if (!names.empty()) AnswerDialogs(names, onLast);
    dialog->selectFile(QString::fromStdString(name));
    if (names.empty()) onLast();
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// Notes the first paint of a comparison window's client area.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen)
      if (auto* w = qobject_cast<QWidget*>(o); w && dynamic_cast<MyMDIChild*>(TWindow::FromWidget(w))) {
        seen = true;
        at = Clock::now();
      }
    return false;
  }
  bool seen = false;
  Clock::time_point at;
};

int OpenTiming(TMDIFileApp& app, const std::string& f1, const std::string& f2, bool quit) {
  FirstPaint paint;
  qApp->installEventFilter(&paint);
  Clock::time_point accepted;
  AnswerDialogs({f1, f2}, [&] { accepted = Clock::now(); });
  QTimer::singleShot(0, [&] { app.Frame->ExecuteCommand(CM_OPENFILES); });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!paint.seen) return;
    poll.stop();
    auto* child = dynamic_cast<MyMDIChild*>(app.Client->GetActiveMDIChild());
    int count = 0;
    for (const DiffRec* d = child->GetDiffs().First(); d; d = d->next) ++count;
    std::printf("%s / %s: %d differences\naccept to first paint: %.1f ms\npeak RSS: %.1f MiB\n",
                child->GetLeftPane()->GetFileName(), child->GetRightPane()->GetFileName(), count,
                Ms(paint.at - accepted), PeakKiB() / 1024.0);
    std::fflush(stdout);
    if (quit) qApp->quit();
  });
  poll.start(1);
  return QApplication::exec();
}

int StripTiming(TMDIFileApp& app, const std::string& dir) {
  // 15,000 different lines (three letters and a line end, lower case, as the
  // comparison ignores case); every third one changed in file 2.
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string a, b;
  for (int i = 0; i < 15000; ++i) {
    std::string line{letters[std::size_t(i / 1296 % 36)], letters[std::size_t(i / 36 % 36)],
                     letters[std::size_t(i % 36)]};
    a += line + "\n";
    if (i % 3 == 1) line[0] = '~';
    b += line + "\n";
  }
  const std::string f1 = dir + "/strip-1.txt", f2 = dir + "/strip-2.txt";
  std::ofstream(f1) << a;
  std::ofstream(f2) << b;

  AnswerDialogs({f1, f2}, [] {});
  QTimer::singleShot(0, [&] {
    app.Frame->ExecuteCommand(CM_OPENFILES);
    QApplication::processEvents();  // the window's first size event
    auto* child = dynamic_cast<MyMDIChild*>(app.Client->GetActiveMDIChild());
    int count = 0;
    for (const DiffRec* d = child->GetDiffs().First(); d; d = d->next) ++count;
    std::printf("differences: %d (%s / %s)\n", count, child->GetLeftPane()->GetFileName(),
                child->GetRightPane()->GetFileName());
    QWidget* client = child->GetWidget();
    for (const char* where : {"top", "last difference"}) {
      if (std::string(where) != "top") {
        app.Frame->ExecuteCommand(CM_LASTDIFF);
        QApplication::processEvents();
      }
      // The strip alone, painted into an image: the window's background and
      // its Paint, without the panes.
      const QRect strip(child->GetPaneWidth(), 0, child->GetRightPaneX() - child->GetPaneWidth(),
                        client->height());
      QImage image(client->size(), QImage::Format_ARGB32_Premultiplied);
      std::vector<double> times;
      for (int i = 0; i < 200; ++i) {
        const auto t0 = Clock::now();
        client->render(&image, strip.topLeft(), QRegion(strip), QWidget::DrawWindowBackground);
        times.push_back(Ms(Clock::now() - t0));
      }
      int painted = 0;
      for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(strip.center().x(), y) == QColor(0, 0, 0) ||
            image.pixelColor(strip.center().x(), y) == QColor(255, 0, 0))
          ++painted;
      std::printf("strip paint, view at %s: %d rows of its middle column filled, ", where, painted);
      std::sort(times.begin(), times.end());
      std::printf("median %.3f ms\n", times[times.size() / 2]);
    }
    std::printf("peak RSS: %.1f MiB\n", PeakKiB() / 1024.0);
    qApp->quit();
  });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  TMDIFileApp app("Mivra");
  if (!app.InitInstance()) return 1;
  if (args.size() == 2 && args[0] == "--strip") return StripTiming(app, args[1]);
  const bool quit = std::find(args.begin(), args.end(), "--quit") != args.end();
  args.erase(std::remove(args.begin(), args.end(), "--quit"), args.end());
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: mivra_compare_bench [--quit] FILE1 FILE2 | --strip DIR\n");
    return 2;
  }
  return OpenTiming(app, args[0], args[1], quit);
}
