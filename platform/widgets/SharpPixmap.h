// Small images (toolbar glyphs, icons) shown pixel for pixel at any device
// pixel ratio.
//
// Qt scales an image that has fewer pixels than the device wants smoothly,
// which turns a 16-colour glyph into a blur of blended colours. A sharp
// pixmap is made for the device's ratio instead: each image pixel becomes a
// block of device pixels of its own colour (at an integer ratio r, a solid
// r x r block; at 1.5, blocks of one or two pixels a side), so the pixmap
// holds exactly the colours of the image.
#pragma once

#include <QImage>
#include <QPixmap>

// image scaled to round(size * dpr) device pixels by repeating pixels, with
// dpr as its device pixel ratio, so that it covers image.size() logical
// pixels. dpr > 0.
QPixmap SharpPixmap(const QImage& image, qreal dpr);
