// A scroll bar that paints with one palette object for every scroll bar whose
// colours are the same.
//
// Every widget under a parent with a palette of its own gets a palette object
// of its own, with a cache key of its own, and the style caches the pixmaps
// and the names it paints scroll bars with under that key. A scroll bar of a
// control that sets its palette (EditControl) thus leaves a set behind in
// Qt's caches for every control ever made, and Qt never drops the names.
// This scroll bar hands the style, instead of its own palette, a palette
// shared by all scroll bars of equal colours: it looks the same, and its
// cache entries are those of the scroll bars before it.
#pragma once

#include <QScrollBar>

class SharedPaletteScrollBar : public QScrollBar {
 public:
  explicit SharedPaletteScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr)
      : QScrollBar(orientation, parent) {}

 protected:
  void initStyleOption(QStyleOptionSlider* option) const override;
};
