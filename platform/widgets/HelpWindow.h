// The help system's window: one HTML help file in a browser, with a row of
// buttons for the contents page and for going back and forward through the
// topics seen. Links between topics of the same file are followed; links to
// anything else are ignored, so a help file cannot make the window open
// other files or programs.
//
// The window is top-level and not modal. Closing it deletes it. It never keeps
// the program running: the program ends when its main window closes, help
// window or not (the help system deletes it then, see WinHelp).
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // An empty window; ShowContents gives it its file. It becomes Current().
  HelpWindow();

  // The window of the help system, or null when none is open.
  static HelpWindow* Current();

  // Loads file, if another one is shown, goes to its contents page (the top
  // of the document) and brings the window to the front.
  void ShowContents(const QString& file);

  const QString& File() const { return file_; }
  QTextBrowser* Browser() const { return browser_; }
  QToolButton* ContentsButton() const { return contents_; }
  QToolButton* BackButton() const { return back_; }
  QToolButton* ForwardButton() const { return forward_; }

 private:
  void FollowLink(const QUrl& link);

  QString file_;
  QTextBrowser* browser_;
  QToolButton* contents_;
  QToolButton* back_;
  QToolButton* forward_;
};
