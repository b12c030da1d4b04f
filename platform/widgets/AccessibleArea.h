// An area of a widget that assistive technology (a screen reader, over
// AT-SPI) reads, with a name and a description, while the eye and the
// pointer see only the widget beneath it.
//
// It paints nothing, so its parent's painting shows through; it is
// transparent for mouse events, which go to the parent as if the area were
// not there; it never takes the focus. Its accessible role is the one given
// at construction (QAccessible::Graphic, "image" over AT-SPI, for a
// picture; QAccessible::Notification for a notice); name and description
// are the widget's accessibleName and accessibleDescription, whose changes
// Qt reports as name and description change events.
#pragma once

#include <QAccessible>
#include <QWidget>

class AccessibleArea : public QWidget {
  Q_OBJECT
 public:
  AccessibleArea(QWidget* parent, QAccessible::Role role);

  QAccessible::Role Role() const { return role_; }

  // Tells assistive technology that the area has just come into view, which
  // a screen reader takes as a notice to read out: a notification's name
  // and description are read at once, wherever the focus is. (Qt 6.4's
  // bridge sends a name or description change with the object instead of
  // the new text as its data, which screen readers do not speak.) The area
  // stays as it is; call it after setting the text.
  void Announce();

 private:
  QAccessible::Role role_;
};
