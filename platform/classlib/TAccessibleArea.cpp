/*
 * Kind sets the widget's accessible role at creation and later gates announcements.
 */
#include "platform/classlib/TAccessibleArea.h"

#include "platform/widgets/AccessibleArea.h"

QWidget* TAccessibleArea::CreateWidget(QWidget* parentWidget) {
  return new AccessibleArea(parentWidget, Kind == Notice ? QAccessible::Notification : QAccessible::Graphic);
}

void TAccessibleArea::Announce() {
  if (Kind != Notice) return;
  // qobject_cast accepts null, so a missing widget is skipped.
  if (auto* area = qobject_cast<AccessibleArea*>(GetWidget())) area->Announce();
}
