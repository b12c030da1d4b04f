#include "platform/widgets/SharedTitleBarIconStyle.h"

#include <QApplication>

namespace {
// The icons of a window's title bar and of the maximised child's buttons in
// the menu bar: the style draws them from fixed images, whatever the option
// or the widget.
bool IsTitleBarIcon(QStyle::StandardPixmap icon) {
  switch (icon) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
      return true;
    default:
      return false;
  }
}
}  // namespace

QIcon SharedTitleBarIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                            const QWidget* widget) const {
  if (!IsTitleBarIcon(icon)) return QProxyStyle::standardIcon(icon, option, widget);
  auto it = made_.find(icon);
  if (it == made_.end()) it = made_.emplace(icon, QProxyStyle::standardIcon(icon, option, widget)).first;
  return it->second;
}

void InstallSharedTitleBarIconStyle() {
  QStyle* current = QApplication::style();
  if (!current || dynamic_cast<SharedTitleBarIconStyle*>(current)) return;
  // The proxy takes the application's style over (and deletes it with
  // itself); the application then owns the proxy.
  QApplication::setStyle(new SharedTitleBarIconStyle(current));
}
