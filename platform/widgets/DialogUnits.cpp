#include "platform/widgets/DialogUnits.h"

#include <QFontMetrics>

#include "platform/widgets/ProgramFonts.h"
#include <cassert>

namespace {

// The window system's measure of a font's average width: the 52 letters,
// rounded to the nearest pixel.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;
// Dialog units per average character width and per character height.
constexpr int kUnitsPerBaseX = 4;
constexpr int kUnitsPerBaseY = 8;

int MulDivRounded(int value, int numerator, int denominator) {
  long long product = (long long)value * numerator;
  long long half = denominator / 2;
  return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

DialogUnits::DialogUnits(const QString& face, int points) : font_(program_fonts::FaceFont(face, points)) {
  QFontMetrics metrics(font_);
  baseX_ = (metrics.horizontalAdvance(QString::fromLatin1(kAlphabet)) + kAlphabetLength / 2) /
           kAlphabetLength;
  baseY_ = metrics.height();
  assert(baseX_ > 0 && baseY_ > 0);
}

int DialogUnits::ToPixelsX(int units) const { return MulDivRounded(units, baseX_, kUnitsPerBaseX); }
int DialogUnits::ToPixelsY(int units) const { return MulDivRounded(units, baseY_, kUnitsPerBaseY); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}
