// The text layout of an edit control: one line per text block, every block
// exactly `pitch` pixels tall, whatever the font's own line height.
//
// The comparison window's connector strip places its corners on lines spaced
// a fixed number of pixels apart; laying the text out on that same pitch is
// what makes the strip meet the lines it joins. The plain-text layout that
// QPlainTextEdit uses takes each block's height from here, for painting, for
// the caret rectangle and for the scroll range alike.
//
// Preconditions: the document shows without wrapping (one line per block) and
// has a document margin of 0, so that line n's top lies n * pitch below the
// first block's.
#pragma once

#include <QPlainTextDocumentLayout>

class EditControlLayout : public QPlainTextDocumentLayout {
  Q_OBJECT
 public:
  // doc takes ownership of the layout when it is installed with
  // QTextDocument::setDocumentLayout. pitch >= 1.
  EditControlLayout(QTextDocument* doc, int pitch);

  int pitch() const { return pitch_; }
  // Changes the pitch and asks every view for a repaint.
  void setPitch(int pitch);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 private:
  int pitch_;
};
