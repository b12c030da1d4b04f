#include "platform/widgets/SharedPaletteScrollBar.h"

#include <QStyleOptionSlider>
#include <vector>

namespace {
// Distinct palettes kept: the scroll bars of a few kinds of controls, each in
// its states; past this many the oldest gives way (a theme change).
constexpr std::size_t kPalettesKept = 8;
}  // namespace

void SharedPaletteScrollBar::initStyleOption(QStyleOptionSlider* option) const {
  QScrollBar::initStyleOption(option);
  // Equal palettes paint alike, so the first of equal colours stands for all.
  static std::vector<QPalette> shared;
  for (const QPalette& p : shared)
    if (p == option->palette) {
      option->palette = p;
      return;
    }
  if (shared.size() == kPalettesKept) shared.erase(shared.begin());
  shared.push_back(option->palette);
}
