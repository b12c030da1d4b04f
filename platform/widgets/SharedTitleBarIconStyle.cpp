#include "platform/widgets/SharedTitleBarIconStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>

#include "platform/widgets/DeferredIcon.h"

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
// The icons for which the style has no picture of its own, so that it may
// hand out a null icon (unless the desktop's icon theme has one). Every other
// standard icon has the style's own pictures to fall back on and is never
// null.
bool MayBeNull(QStyle::StandardPixmap icon) {
  switch (icon) {
    case QStyle::SP_DirLinkOpenIcon:
    case QStyle::SP_VistaShield:
    case QStyle::SP_DialogYesToAllButton:
    case QStyle::SP_DialogNoToAllButton:
    case QStyle::SP_DialogSaveAllButton:
    case QStyle::SP_DialogAbortButton:
    case QStyle::SP_DialogRetryButton:
    case QStyle::SP_DialogIgnoreButton:
    case QStyle::SP_RestoreDefaultsButton:
      return true;
    default:
      return icon >= QStyle::NStandardPixmap;
  }
}
}  // namespace

QIcon SharedTitleBarIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                            const QWidget* widget) const {
  if (MayBeNull(icon)) return QProxyStyle::standardIcon(icon, option, widget);
  if (!IsTitleBarIcon(icon)) {
    // What the icon depends on is the layout direction (arrows turn round
    // from right to left); the widget and the option may be gone by the
    // time the icon is drawn.
    const Qt::LayoutDirection direction =
        widget ? widget->layoutDirection() : option ? option->direction : QGuiApplication::layoutDirection();
    auto it = deferred_.find({icon, direction});
    if (it == deferred_.end()) {
      QIcon deferred = DeferredIcon(
          [style = QPointer<const SharedTitleBarIconStyle>(this), icon, direction] {
            if (!style) return QIcon();
            QStyleOption made;
            made.direction = direction;
            return style->QProxyStyle::standardIcon(icon, &made, nullptr);
          },
          /*notNull=*/true);
      it = deferred_.emplace(std::make_pair(icon, direction), deferred).first;
    }
    return it->second;
  }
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
