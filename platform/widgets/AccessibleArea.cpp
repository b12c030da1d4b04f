/*
 * Gives areas their accessible interface through a factory that the first constructed area
 * installs, and announces them with show events.
 */
#include "platform/widgets/AccessibleArea.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AreaInterface(const QString& className, QObject* object) {
  // Null passes the object on to Qt's other factories.
  if (className != QLatin1String(AccessibleArea::staticMetaObject.className())) return nullptr;
  auto* area = qobject_cast<AccessibleArea*>(object);
  return area ? new QAccessibleWidget(area, area->Role()) : nullptr;
}

}  // namespace

AccessibleArea::AccessibleArea(QWidget* parent, QAccessible::Role role) : QWidget(parent), role_(role) {
  // A static initializer runs once, so later areas add no second factory.
  static const bool installed = (QAccessible::installFactory(AreaInterface), true);
  (void)installed;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void AccessibleArea::Announce() {
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
