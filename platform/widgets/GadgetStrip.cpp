/*
 * Places gadget widgets end to end and reports the room they take. Add and SetOrientation both end
 * in Arrange, which positions the gadgets by their current sizes and then tells the parent layout
 * that the hints have changed. sizeHint sums those same sizes, so a gadget needs its final size
 * before it is added.
 */
#include "platform/widgets/GadgetStrip.h"

#include <algorithm>

GadgetStrip::GadgetStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("gadgets");
  SetOrientation(Qt::Horizontal);
}

void GadgetStrip::Add(QWidget* gadget) {
  gadget->setParent(this);
  gadgets_.append(gadget);
  Arrange();
}

void GadgetStrip::SetOrientation(Qt::Orientation orientation) {
  orientation_ = orientation;
  // Along the strip any size will do (what does not fit is clipped);
  // across it, exactly the gadgets' thickness.
  if (orientation == Qt::Horizontal)
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  else
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  Arrange();
}

void GadgetStrip::Arrange() {
  int along = Margin;
  for (QWidget* g : gadgets_) {
    if (orientation_ == Qt::Horizontal) {
      g->move(along, Margin);
      along += g->width();
    } else {
      g->move(Margin, along);
      along += g->height();
    }
    // setParent hides a widget, so a gadget just added stays invisible without this.
    g->show();
  }
  updateGeometry();
}

QSize GadgetStrip::sizeHint() const {
  int along = 0, across = 0;
  for (const QWidget* g : gadgets_) {
    const QSize s = g->size();
    along += orientation_ == Qt::Horizontal ? s.width() : s.height();
    across = std::max(across, orientation_ == Qt::Horizontal ? s.height() : s.width());
  }
  // Two gadgets of 24 x 22 in a row give 52 x 26; an empty strip still asks for 4 x 4.
  along += 2 * Margin;
  across += 2 * Margin;
  return orientation_ == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

QSize GadgetStrip::minimumSizeHint() const {
  const QSize full = sizeHint();
  return orientation_ == Qt::Horizontal ? QSize(0, full.height()) : QSize(full.width(), 0);
}
