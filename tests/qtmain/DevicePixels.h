// Reading a grab at its own device pixel ratio, on any platform.
//
// A widget's grab holds ratio x ratio device pixels for every logical pixel
// the program draws (at 1.5, blocks of one or two pixels a side), and
// QImage::pixel takes device coordinates. Tests name what they look at in
// logical coordinates, as the program draws it; these helpers find the
// device pixels that show it.
#pragma once

#include <cmath>
#include <utility>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace mivra_test {

// The colour of logical pixel p of a grab: its device pixel nearest the
// logical pixel's centre, opaque. (As QRgb: palette colours derived by
// darker() carry more than 8 bits a channel, which QColor's == would
// compare.) p lies inside the grab's logical size.
inline QRgb At(const QImage& img, QPoint p) {
  const qreal r = img.devicePixelRatio();
  return img.pixel(int((p.x() + 0.5) * r), int((p.y() + 0.5) * r)) | 0xFF000000u;
}

// The logical size of a grab.
inline QSize LogicalSize(const QImage& img) { return (QSizeF(img.size()) / img.devicePixelRatio()).toSize(); }

// The device pixels of a grab that lie wholly inside the logical rect.
inline QRect DeviceInside(const QImage& img, const QRect& logical) {
  const qreal r = img.devicePixelRatio();
  const int left = int(std::ceil(logical.left() * r)), top = int(std::ceil(logical.top() * r));
  const int right = int(std::floor((logical.right() + 1) * r)), bottom = int(std::floor((logical.bottom() + 1) * r));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The logical pixels [first, end) along one axis that device pixel d
// overlaps at ratio r: one at an integer ratio, one or two at 1.5.
inline std::pair<int, int> LogicalSpan(int d, qreal r) {
  // Boundaries that fall on a logical pixel's edge count as that edge; the
  // tolerance absorbs the rounding of d / 1.5 and the like.
  constexpr double kEdge = 1e-9;
  return {int(std::floor(d / r + kEdge)), int(std::ceil((d + 1) / r - kEdge))};
}

// How many device pixels of grab's device rect show a colour that none of
// the logical pixels they overlap has in reference, a drawing of the same
// thing at ratio 1 whose pixel (x, y) is logical pixel (x, y) + offset of
// grab. Zero when grab is reference drawn at grab's ratio with every
// logical pixel a block of device pixels of its own colour (solid r x r at
// an integer ratio r).
inline int NotFromReference(const QImage& grab, const QImage& reference, const QRect& device,
                            QPoint offset = QPoint()) {
  const qreal r = grab.devicePixelRatio();
  int wrong = 0;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    const auto [y0, y1] = LogicalSpan(y, r);
    for (int x = device.left(); x <= device.right(); ++x) {
      const auto [x0, x1] = LogicalSpan(x, r);
      const QRgb shown = grab.pixel(x, y) | 0xFF000000u;
      bool found = false;
      for (int ly = y0; ly < y1 && !found; ++ly)
        for (int lx = x0; lx < x1 && !found; ++lx) {
          const QPoint p = QPoint(lx, ly) - offset;
          found = reference.rect().contains(p) && (reference.pixel(p) | 0xFF000000u) == shown;
        }
      wrong += !found;
    }
  }
  return wrong;
}

// The grab's logical picture: an image of its logical size at ratio 1,
// each pixel the colour At gives.
inline QImage LogicalPicture(const QImage& grab) {
  QImage out(LogicalSize(grab), QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, At(grab, QPoint(x, y)));
  return out;
}

// How many device pixels of grab's device rect are not of the colour of a
// logical pixel they overlap. Zero when the program draws in logical
// pixels and each becomes a block of device pixels of its own colour; an
// edge smeared into blended colours, a fill moved by a device pixel or a
// device pixel's gap between two fills at an integer ratio counts.
inline int StrayPixels(const QImage& grab, const QRect& device) {
  return NotFromReference(grab, LogicalPicture(grab), device);
}

}  // namespace mivra_test
