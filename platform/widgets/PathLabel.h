// A one-line label for texts that may be paths: a text wider than the label
// shows with its middle left out ("/home/me/…/deep/file.txt"), keeping what
// follows its last slash (a file's name) whole when that fits, and the
// start of the text as far as the room goes; a text without a slash, or
// whose name alone is too wide, loses its middle. The text is elided
// against the room the label draws in and again whenever that changes;
// text() keeps the whole text.
#pragma once

#include <QLabel>

class PathLabel : public QLabel {
 public:
  explicit PathLabel(QWidget* parent = nullptr);

  // What the label draws for its text in a room width pixels wide.
  QString ShownText(int width) const;
  // The width its text is drawn in now.
  int TextRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect() const;
};
