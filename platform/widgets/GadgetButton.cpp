#include "platform/widgets/GadgetButton.h"

#include <QEvent>
#include <QPainter>

#include "platform/widgets/SharpPixmap.h"

namespace {
// The glyphs' background and highlight, as the resource images draw them.
const QRgb kGlyphBackground = qRgb(192, 192, 192);
const QRgb kGlyphWhite = qRgb(255, 255, 255);

// A part of the picture that a greyed glyph keeps: neither background nor
// highlight.
bool IsInk(QRgb pixel) {
  const QRgb rgb = pixel | 0xFF000000u;
  return rgb != kGlyphBackground && rgb != kGlyphWhite;
}
}  // namespace

GadgetButton::GadgetButton(QWidget* parent, int id, const QImage& glyph)
    : QToolButton(parent), id_(id), glyph_(glyph.convertToFormat(QImage::Format_RGB32)) {
  setFixedSize(sizeHint());
  setFocusPolicy(Qt::NoFocus);
}

QSize GadgetButton::sizeHint() const {
  return glyph_.size() + QSize(2 * Bevel, 2 * Bevel);
}

QPoint GadgetButton::GlyphOrigin(bool down) const {
  const int at = Bevel + (down ? 1 : 0);
  return QPoint(at, at);
}

QImage GadgetButton::ShownGlyph(bool enabled) const {
  const QPalette& pal = palette();
  const QRgb face = pal.color(QPalette::Active, QPalette::Button).rgb();
  QImage shown(glyph_.size(), QImage::Format_RGB32);
  if (enabled) {
    for (int y = 0; y < glyph_.height(); ++y)
      for (int x = 0; x < glyph_.width(); ++x) {
        const QRgb p = glyph_.pixel(x, y);
        shown.setPixel(x, y, (p | 0xFF000000u) == kGlyphBackground ? face : p);
      }
    return shown;
  }
  // Embossed: a light copy of the ink one pixel right and down, the ink
  // itself dark on top of it, everything else face.
  const QRgb light = pal.color(QPalette::Active, QPalette::Light).rgb();
  const QRgb dark = pal.color(QPalette::Active, QPalette::Dark).rgb();
  shown.fill(face);
  for (int y = 0; y + 1 < glyph_.height(); ++y)
    for (int x = 0; x + 1 < glyph_.width(); ++x)
      if (IsInk(glyph_.pixel(x, y))) shown.setPixel(x + 1, y + 1, light);
  for (int y = 0; y < glyph_.height(); ++y)
    for (int x = 0; x < glyph_.width(); ++x)
      if (IsInk(glyph_.pixel(x, y))) shown.setPixel(x, y, dark);
  return shown;
}

const QPixmap& GadgetButton::Pixmap(bool enabled, qreal dpr) {
  if (dpr != pixmapRatio_) {
    enabledPixmap_ = SharpPixmap(ShownGlyph(true), dpr);
    greyedPixmap_ = SharpPixmap(ShownGlyph(false), dpr);
    pixmapRatio_ = dpr;
  }
  return enabled ? enabledPixmap_ : greyedPixmap_;
}

void GadgetButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) pixmapRatio_ = 0;
  QToolButton::changeEvent(event);
}

void GadgetButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  const QColor face = pal.color(QPalette::Active, QPalette::Button);
  const QColor light = pal.color(QPalette::Active, QPalette::Light);
  const QColor dark = pal.color(QPalette::Active, QPalette::Dark);
  const QColor frame = pal.color(QPalette::Active, QPalette::WindowText);
  const bool down = DrawnDown();
  const int w = width(), h = height();

  painter.fillRect(rect(), face);
  // The frame, whole rows and columns of fillRect so that no pen is
  // antialiased or widened at any ratio.
  painter.fillRect(0, 0, w, 1, frame);
  painter.fillRect(0, h - 1, w, 1, frame);
  painter.fillRect(0, 0, 1, h, frame);
  painter.fillRect(w - 1, 0, 1, h, frame);
  if (down) {
    painter.fillRect(1, 1, w - 2, 1, dark);
    painter.fillRect(1, 1, 1, h - 2, dark);
  } else {
    painter.fillRect(1, 1, w - 3, 1, light);
    painter.fillRect(1, 1, 1, h - 3, light);
    painter.fillRect(1, h - 3, w - 2, 2, dark);
    painter.fillRect(w - 3, 1, 2, h - 2, dark);
  }
  painter.drawPixmap(GlyphOrigin(down), Pixmap(isEnabled(), devicePixelRatioF()));
}
