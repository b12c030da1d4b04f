#include "platform/widgets/ControlPictures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include <QPainter>

namespace {

// RFC 1345's two-letter mnemonics of the C0 controls, by code.
constexpr const char* kC0[32] = {"NU", "SH", "SX", "EX", "ET", "EQ", "AK", "BL", "BS", "HT", "LF",
                                 "VT", "FF", "CR", "SO", "SI", "DL", "D1", "D2", "D3", "D4", "NK",
                                 "SY", "EB", "CN", "EM", "SB", "EC", "FS", "GS", "RS", "US"};

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

// A letter of the pixel font: five rows top to bottom, three bits a row,
// the highest bit the left column.
struct PixelGlyph {
  char letter;
  unsigned char rows[kGlyphHeight];
};

constexpr PixelGlyph kFont[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'Q', {2, 5, 5, 7, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'1', {2, 6, 2, 2, 7}}, {'2', {6, 1, 2, 4, 7}},
    {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}},
};

const PixelGlyph* GlyphOf(char letter) {
  for (const PixelGlyph& g : kFont)
    if (g.letter == letter) return &g;
  return nullptr;
}

}  // namespace

const char* ControlPictureCode(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 0x2400 && u < 0x2420) return kC0[u - 0x2400];
  if (u == 0x2421) return "DT";
  if (u == 0x2424) return "NL";
  return nullptr;
}

void PaintControlPicture(QPainter& painter, const QRectF& cell, const char* code, const QColor& ink,
                         const QColor& background, qreal dpr) {
  assert(code && dpr > 0);
  // Everything in whole device pixels: the cell's edges rounded to them.
  const int left = int(std::lround(cell.left() * dpr));
  const int top = int(std::lround(cell.top() * dpr));
  const int right = int(std::lround(cell.right() * dpr));
  const int bottom = int(std::lround(cell.bottom() * dpr));
  const int width = right - left, height = bottom - top;
  if (width <= 0 || height <= 0) return;
  const auto fill = [&](int x, int y, int w, int h, const QColor& colour) {
    painter.fillRect(QRectF(x / dpr, y / dpr, w / dpr, h / dpr), colour);
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  fill(left, top, width, height, background);

  // The box: one logical pixel thick (whole device pixels), the cell's
  // full height.
  const int line = std::max(1, int(std::floor(dpr)));
  fill(left, top, width, line, ink);
  fill(left, bottom - line, width, line, ink);
  fill(left, top, line, height, ink);
  fill(right - line, top, line, height, ink);

  // The letters, stacked, as large as the inside holds: a line's width of
  // room at the sides, a device pixel above and below and between them. A
  // font pixel may grow wider than tall (up to twice), to fill a cell that
  // is narrow but not short.
  const int letters = int(std::strlen(code));
  const int gap = 1;
  const int innerWidth = width - 4 * line;
  const int innerHeight = height - 2 * line - 2;
  const int scaleY = std::max(1, (innerHeight - (letters - 1) * gap) / (letters * kGlyphHeight));
  const int scaleX = std::clamp(innerWidth / kGlyphWidth, 1, 2 * scaleY);
  const int glyphW = kGlyphWidth * scaleX, glyphH = kGlyphHeight * scaleY;
  const int stackH = letters * glyphH + (letters - 1) * gap;
  const int x0 = left + (width - glyphW) / 2;
  int y = top + (height - stackH) / 2;
  for (int i = 0; i < letters; ++i, y += glyphH + gap) {
    const PixelGlyph* glyph = GlyphOf(code[i]);
    assert(glyph && "every mnemonic's letters are in the pixel font");
    if (!glyph) continue;
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (glyph->rows[row] & (4 >> col)) fill(x0 + col * scaleX, y + row * scaleY, scaleX, scaleY, ink);
  }
  painter.restore();
}
