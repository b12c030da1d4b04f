/*
 * Enlarges by nearest-neighbour scaling, which blends no colours: 16 x 15 at ratio 1.5 becomes 24
 * x 23, as 22.5 rounds up. A null image gives a null pixmap.
 */
#include "platform/widgets/SharpPixmap.h"

#include <cassert>

QPixmap SharpPixmap(const QImage& image, qreal dpr) {
  assert(dpr > 0);
  if (image.isNull()) return QPixmap();
  const QSize device(qRound(image.width() * dpr), qRound(image.height() * dpr));
  QImage scaled = device == image.size()
                      ? image
                      : image.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(dpr);
  return QPixmap::fromImage(scaled, Qt::NoFormatConversion | Qt::ThresholdDither | Qt::AvoidDither);
}
