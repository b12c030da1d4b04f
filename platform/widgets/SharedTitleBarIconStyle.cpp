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

// Without an icon theme named by the desktop, Qt's platform theme names
// "hicolor", the theme that every other one inherits from. It holds the
// icons that programs install for themselves and none of the standard names
// (folders, drives, arrows) that the style looks up before it falls back on
// its own pictures; looking one up there reads the theme's whole index, some
// 650 folders, to find nothing. So the style's own pictures are taken at
// once unless the desktop names a theme of its own.
bool DesktopNamesIconTheme() {
  const QString theme = QIcon::themeName();
  return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

// The base style's icon; it consults the icon theme only where the desktop
// names one. The style asks the theme only while the application follows the
// desktop's settings, which is switched off for as long as the style makes
// the icon and on again before anything else runs.
QIcon BaseIcon(const QProxyStyle& style, QStyle::StandardPixmap icon, const QStyleOption* option,
               const QWidget* widget) {
  if (DesktopNamesIconTheme() || !QGuiApplication::desktopSettingsAware())
    return style.QProxyStyle::standardIcon(icon, option, widget);
  QGuiApplication::setDesktopSettingsAware(false);
  QIcon made = style.QProxyStyle::standardIcon(icon, option, widget);
  QGuiApplication::setDesktopSettingsAware(true);
  return made;
}
}  // namespace

QIcon SharedTitleBarIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                            const QWidget* widget) const {
  if (MayBeNull(icon)) return BaseIcon(*this, icon, option, widget);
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
            return BaseIcon(*style, icon, &made, nullptr);
          },
          /*notNull=*/true);
      it = deferred_.emplace(std::make_pair(icon, direction), deferred).first;
    }
    return it->second;
  }
  auto it = made_.find(icon);
  if (it == made_.end()) it = made_.emplace(icon, BaseIcon(*this, icon, option, widget)).first;
  return it->second;
}

void InstallSharedTitleBarIconStyle() {
  QStyle* current = QApplication::style();
  if (!current || dynamic_cast<SharedTitleBarIconStyle*>(current)) return;
  // The proxy takes the application's style over (and deletes it with
  // itself); the application then owns the proxy.
  QApplication::setStyle(new SharedTitleBarIconStyle(current));
}
