// An area of a widget that assistive technology (a screen reader, over
// AT-SPI) reads as a picture with a name and a description, while the eye
// and the pointer see only the widget beneath it.
//
// It paints nothing, so its parent's painting shows through; it is
// transparent for mouse events, which go to the parent as if the area were
// not there; it never takes the focus. Its accessible role is
// QAccessible::Graphic ("image" over AT-SPI); name and description are the
// widget's accessibleName and accessibleDescription, whose changes Qt
// announces as name and description change events.
#pragma once

#include <QWidget>

class AccessibleArea : public QWidget {
  Q_OBJECT
 public:
  explicit AccessibleArea(QWidget* parent);
};
