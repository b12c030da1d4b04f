#include "platform/widgets/AccessibleArea.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AreaInterface(const QString& className, QObject* object) {
  if (className != QLatin1String(AccessibleArea::staticMetaObject.className())) return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget ? new QAccessibleWidget(widget, QAccessible::Graphic) : nullptr;
}

}  // namespace

AccessibleArea::AccessibleArea(QWidget* parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(AreaInterface), true);
  (void)installed;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}
