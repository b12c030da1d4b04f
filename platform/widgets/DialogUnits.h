// Dialog units: the coordinates of dialog templates, in quarters of the
// dialog font's average character width and eighths of its height, so that a
// dialog keeps its proportions whatever font it is shown in.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class DialogUnits {
 public:
  // The template's font at the given size, or the desktop's nearest face
  // when the named one is missing (a font that is not installed gives the
  // face the font system substitutes for it).
  DialogUnits(const QString& face, int points);

  const QFont& Font() const { return font_; }
  int BaseX() const { return baseX_; }  // average character width, pixels
  int BaseY() const { return baseY_; }  // character height, pixels

  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(int x, int y, int cx, int cy) const;

 private:
  QFont font_;
  int baseX_;
  int baseY_;
};
