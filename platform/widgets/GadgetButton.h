// The widget of a toolbar button gadget: a 3-D button around a glyph, drawn
// as the class library's gadgets are.
//
// Size: the glyph plus Bevel pixels on each side.
// Look, from the outside in:
//  - up: a one-pixel frame; a light row and column at the top and left, two
//    dark ones at the bottom and right; the glyph at (bevel, bevel);
//  - down (pressed with the mouse, or a toggle that is on): the frame; one
//    dark row and column at the top and left, nothing light; the glyph one
//    pixel right and down;
//  - greyed (disabled): as up, the glyph embossed: its dark parts in the dark
//    colour with a light copy one pixel right and down, on the face.
// Colours come from the palette's active group, enabled or not: Button (the
// face, which also replaces the glyph's own light grey background), Light,
// Dark and WindowText (the frame).
// The glyph is drawn sharp at every device pixel ratio (SharpPixmap.h).
//
// The button carries its command id; the bar routes clicks (TControlBar).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QToolButton>

class GadgetButton : public QToolButton {
  Q_OBJECT
 public:
  // glyph: the button's picture at one pixel per pixel; its light grey
  // (#C0C0C0) is the background that shows the button face.
  GadgetButton(QWidget* parent, int id, const QImage& glyph);

  // The frame and the 3-D edges around the glyph, in pixels on each side:
  // one pixel of frame and two of light or dark edge.
  static constexpr int Bevel = 3;

  int Id() const { return id_; }

  // The glyph as shown, one pixel per glyph pixel: enabled (light grey
  // turned to the face colour) or greyed (embossed). For tests and tools.
  QImage ShownGlyph(bool enabled) const;

  // The glyph's top-left corner in the button when up and when down.
  QPoint GlyphOrigin(bool down) const;
  // Whether the button is drawn down now.
  bool DrawnDown() const { return isDown() || isChecked(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const QPixmap& Pixmap(bool enabled, qreal dpr);

  int id_;
  QImage glyph_;
  // The glyph pixmaps for the ratio they were made at; remade when the
  // ratio or the palette changes.
  qreal pixmapRatio_ = 0;
  QPixmap enabledPixmap_;
  QPixmap greyedPixmap_;
};
