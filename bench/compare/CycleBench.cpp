// Memory over many comparisons in one process.
//
//   mivra_cycle_bench [--held] [--window | --dialogs] FILE1 FILE2 [CYCLES]
//     Runs CYCLES (default 1,000) cycles and prints the resident memory after
//     cycles 10, 50, 100, 500, 1,000 (and every further 1,000), then the
//     growth per cycle from cycle 50 on. A cycle is, by default, Open Files
//     through its real dialogs (answered at once with FILE1 and FILE2), the
//     comparison window shown, and Close Files. --window leaves the dialogs
//     out (the comparison window alone, made as Open Files makes it);
//     --dialogs leaves the window out (the two file dialogs alone).
//     --held ends the process at once after the last cycle, freeing nothing,
//     so that a heap profiler (heaptrack) lists what the cycles hold as
//     leaked; the difference between two such runs of different lengths is
//     the growth.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "compare/MyMDIChild.h"
#include "platform/resources/CommandIds.h"
#include "platform/classlib/TFileOpenDialog.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TMenuDescr.h"
#include "shell/TMDIFileApp.h"

namespace {

long RssKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Answers each file dialog that opens with the next of names, in turn, from
// a timer that runs inside the dialog's own loop.
void AnswerDialogs(std::vector<std::string> names) {
  QTimer::singleShot(0, [names]() mutable {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->property("answered").toBool()) {
      AnswerDialogs(names);
      return;
    }
    // The mark goes when the dialog ends: the next pick shows it again.
    dialog->setProperty("answered", true);
    QObject::connect(
        dialog, &QDialog::finished, dialog, [dialog] { dialog->setProperty("answered", false); },
        Qt::SingleShotConnection);
    const std::string name = names.front();
    names.erase(names.begin());
    if (!names.empty()) AnswerDialogs(names);
    dialog->selectFile(QString::fromStdString(name));
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
}

// Bytes of the heap in use, blocks on pages of their own included: growth
// here is memory kept; growth of the resident size alone is the heap's own
// spread.
long HeapKiB() {
  const struct mallinfo2 info = mallinfo2();
  return long((info.uordblks + info.hblkhd) / 1024);
}

enum class Mode { All, Window, Dialogs };

void OneCycle(TMDIFileApp& app, Mode mode, const std::string& f1, const std::string& f2) {
  switch (mode) {
    case Mode::All:
      AnswerDialogs({f1, f2});
      app.Frame->ExecuteCommand(CM_OPENFILES);
      QApplication::processEvents();
      app.Frame->ExecuteCommand(CM_CLOSEFILES);
      break;
    case Mode::Window: {
      auto* child = new MyMDIChild(*app.Client, "", f1.c_str(), f2.c_str());
      child->SetMenuDescr(TMenuDescr(MENU_COMPARE, 0, 0, 0, 1, 0, 0));
      child->SetIcon(&app, ICO_MAIN);
      child->Attr.Style |= WS_MAXIMIZE;
      child->Attr.Style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
      child->Attr.AccelTable = ACCEL_COMPARE;
      child->Create();
      QApplication::processEvents();
      delete child;
      break;
    }
    case Mode::Dialogs: {
      AnswerDialogs({f1, f2});
      app.FileData.FileName[0] = '\0';
      app.FileData.SetFilter("All Files (*.*)|*.*|");
      TFileOpenDialog(app.Frame, app.FileData, 0, "Mivra: File 1").Execute();
      TFileOpenDialog(app.Frame, app.FileData, 0, "Mivra: File 2").Execute();
      break;
    }
  }
  QApplication::processEvents();
}

bool Reported(int cycle) { return cycle == 10 || cycle == 50 || cycle == 100 || cycle == 500 || cycle % 1000 == 0; }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool held = false;
  if (!args.empty() && args[0] == "--held") {
    held = true;
    args.erase(args.begin());
  }
  Mode mode = Mode::All;
  if (!args.empty() && args[0] == "--window") mode = Mode::Window;
  if (!args.empty() && args[0] == "--dialogs") mode = Mode::Dialogs;
  if (mode != Mode::All) args.erase(args.begin());
  if (args.size() != 2 && args.size() != 3) {
    std::fprintf(stderr, "usage: mivra_cycle_bench [--held] [--window | --dialogs] FILE1 FILE2 [CYCLES]\n");
    return 2;
  }
  const int cycles = args.size() == 3 ? std::stoi(args[2]) : 1000;

  TMDIFileApp app("Mivra");
  if (!app.InitInstance()) return 1;
  long at50 = 0, heapAt50 = 0;
  QTimer::singleShot(0, [&] {
    std::printf("start: %ld KiB\n", RssKiB());
    for (int cycle = 1; cycle <= cycles; ++cycle) {
      OneCycle(app, mode, args[0], args[1]);
      // Windows and dialogs deleted later go now, as they would between
      // commands in the program's loop.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (Reported(cycle)) {
        const long rss = RssKiB();
        if (cycle == 50) {
          at50 = rss;
          heapAt50 = HeapKiB();
        }
        std::printf("cycle %d: %ld KiB resident, %ld KiB heap in use, %d widgets\n", cycle, rss, HeapKiB(), int(QApplication::allWidgets().size()));
        std::fflush(stdout);
      }
    }
    if (cycles > 50)
      std::printf("growth after cycle 50, per cycle: %.2f KiB resident, %.2f KiB heap in use\n",
                  double(RssKiB() - at50) / (cycles - 50), double(HeapKiB() - heapAt50) / (cycles - 50));
    std::fflush(stdout);
    if (held) std::_Exit(0);
    qApp->quit();
  });
  return QApplication::exec();
}
