// The boxed mnemonics of control characters, drawn on their own: every
// character the panes show as a symbol has one, with both its letters in
// the pixel font, and no two characters look alike.
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/widgets/ControlPictures.h"

namespace {

// The symbols of the shown text (EditControlText.h): C0 controls but tab
// and line feed, DEL, and the next-line symbol.
std::vector<char16_t> Symbols() {
  std::vector<char16_t> symbols;
  for (char16_t c = 0; c < 0x20; ++c)
    if (c != u'\t' && c != u'\n') symbols.push_back(char16_t(0x2400 + c));
  symbols.push_back(0x2421);
  symbols.push_back(0x2424);
  return symbols;
}

TEST(ControlPictures, EverySymbolHasTwoLettersThatAllDrawAndDiffer) {
  EXPECT_EQ(ControlPictureCode(QChar(u'a')), nullptr);
  EXPECT_EQ(ControlPictureCode(QChar(char16_t(0x00B6))), nullptr) << "the pilcrow is a glyph of the font";
  std::set<QByteArray> pictures;
  for (const char16_t symbol : Symbols()) {
    const char* code = ControlPictureCode(QChar(symbol));
    ASSERT_NE(code, nullptr) << std::hex << int(symbol);
    EXPECT_EQ(std::string(code).size(), 2u) << code;
    // A cell of a 10-point fixed-width face at ratio 1 (8 x 16), ink black
    // on white.
    QImage cell(8, 16, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
      QPainter painter(&cell);
      PaintControlPicture(painter, QRectF(0, 0, 8, 16), code, Qt::black, Qt::white, 1.0);
    }
    // Each letter's half of the inside, clear of the box, has ink.
    for (const QRect half : {QRect(2, 2, 4, 6), QRect(2, 8, 4, 6)}) {
      int ink = 0;
      for (int y = half.top(); y <= half.bottom(); ++y)
        for (int x = half.left(); x <= half.right(); ++x) ink += cell.pixel(x, y) == qRgb(0, 0, 0);
      EXPECT_GE(ink, 3) << code << ": a letter missing from the pixel font";
    }
    pictures.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()), int(cell.sizeInBytes())));
  }
  EXPECT_EQ(pictures.size(), Symbols().size()) << "two symbols look the same";
}

}  // namespace
