/*
 * Keeps an image as large as the target widget and paints it from a child laid over that widget.
 * Of finds or makes the child by its object name; callers draw into the image, then call Changed.
 * Changed and Erase ask for a repaint only outside a PaintPass. An event filter on the target
 * keeps overlay and image at its size.
 */
#include "platform/widgets/RetainedDrawing.h"

#include <QEvent>
#include <QPainter>
#include <cassert>

namespace {

// A count rather than a flag, so that an inner pass ending does not end the outer one.
int paintPasses = 0;

}  // namespace

RetainedDrawing::RetainedDrawing(QWidget* target) : QWidget(target) {
  setObjectName("RetainedDrawing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  image_ = QImage(target->size(), QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
  target->installEventFilter(this);
  FitTarget();
  show();
}

RetainedDrawing* RetainedDrawing::Of(QWidget* target, bool create) {
  if (target == nullptr) return nullptr;
  auto* drawing = target->findChild<RetainedDrawing*>("RetainedDrawing", Qt::FindDirectChildrenOnly);
  if (drawing == nullptr && create) drawing = new RetainedDrawing(target);
  return drawing;
}

void RetainedDrawing::Changed() {
  raise();  // over any child the target has gained since
  if (!InPaintPass()) update();
}

void RetainedDrawing::Erase(const QRect& rect) {
  QPainter painter(&image_);
  // Painting a transparent colour in the default mode would leave the pixels as they are; Clear
  // really empties them.
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.fillRect(rect, Qt::transparent);
  painter.end();
  if (!InPaintPass()) update(rect);
}

bool RetainedDrawing::InPaintPass() { return paintPasses > 0; }

RetainedDrawing::PaintPass::PaintPass() { ++paintPasses; }
RetainedDrawing::PaintPass::~PaintPass() {
  assert(paintPasses > 0);
  --paintPasses;
}

bool RetainedDrawing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) FitTarget();
  // Never consumes the event, so the target still handles its own resize.
  return false;
}

void RetainedDrawing::FitTarget() {
  QWidget* target = parentWidget();
  setGeometry(0, 0, target->width(), target->height());
  if (image_.size() != target->size()) {
    // What was drawn keeps its place; new room is empty.
    QImage larger(target->size(), QImage::Format_ARGB32_Premultiplied);
    // From 100 x 50 to 80 x 60, the right 20 columns are lost and 10 transparent rows appear
    // below.
    larger.fill(Qt::transparent);
    QPainter painter(&larger);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = larger;
  }
}

void RetainedDrawing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}
