/*
 * Paints a label's text on one line, shortened to fit. Each paint takes the rectangle from
 * TextRect and passes its width to ShownText; the shortened text is not stored, so a new size,
 * font or text needs no extra handling.
 */
#include "platform/widgets/PathLabel.h"

#include <QPainter>
#include <QStyle>

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QRect PathLabel::TextRect() const {
  // As QLabel places its text: inside the margin, and with a frame and no
  // indent of its own, half an x in from the aligned side.
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int in = indent();
  // A negative indent means none was set. With a frame, an x 8 pixels wide and a margin of 1, in
  // becomes 8 / 2 - 1 = 3.
  if (in < 0 && frameWidth()) in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  if (in > 0) {
    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), alignment());
    if (side & Qt::AlignLeft) room.setLeft(room.left() + in);
    if (side & Qt::AlignRight) room.setRight(room.right() - in);
  }
  return room;
}

int PathLabel::TextRoom() const { return TextRect().width(); }

QString PathLabel::ShownText(int width) const {
  const QString whole = text();
  const QFontMetrics metrics = fontMetrics();
  if (metrics.horizontalAdvance(whole) <= width) return whole;
  const qsizetype slash = whole.lastIndexOf(QLatin1Char('/'));
  // A slash at position 0 has no head before it to shorten, so such text is elided as a whole.
  if (slash > 0) {
    const QString name = whole.mid(slash);
    const int left = width - metrics.horizontalAdvance(name);
    if (left > 0) {
      const QString head = metrics.elidedText(whole.left(slash), Qt::ElideMiddle, left);
      // An empty head still gets an ellipsis, which may be wider than left, so the joined text is
      // measured again.
      const QString shown = (head.isEmpty() ? QString(QChar(0x2026)) : head) + name;
      if (metrics.horizontalAdvance(shown) <= width) return shown;
    }
  }
  return metrics.elidedText(whole, Qt::ElideMiddle, width);
}

void PathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect room = TextRect();
  style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextSingleLine,
                        palette(), isEnabled(), ShownText(room.width()), foregroundRole());
}
