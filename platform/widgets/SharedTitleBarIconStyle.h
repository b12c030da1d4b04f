// The application's style, except that each title-bar icon is made once and
// handed out again on every later request, and every other standard icon is
// made only when it is first drawn or measured (DeferredIcon.h): a file
// dialog asks for some thirty icons, each read from three image files,
// whether it shows them or not, and asks each whether it is null. The
// icons for which the style has pictures of its own are never null, and
// say so without being made; the few others are made at once. Every icon is
// handed out again to later requests of the same kind (and, for the others,
// layout direction), so that the second file dialog finds its icons made.
//
// The desktop style makes a new icon, from new pixmaps, each time it is asked
// for a title-bar button's or the window menu's icon: every MDI child's frame
// asks when it is made, and the maximised child's buttons in the menu bar ask
// each time they are painted. Qt's pixmap cache files every icon pixmap it
// scales under a name made from the source pixmap's serial number, and it
// keeps such a name after the entry is gone (emptied or pushed out) until a
// lookup of that same name, which for a new serial never comes. With the
// same icon every time, the names are the same and each new entry replaces
// the one before. The icons are the style's own, so nothing looks different.
//
// The desktop's icon theme supplies an icon where the desktop names a theme;
// where it names none (Qt then reports "hicolor", the fallback of every
// theme, or nothing), the style's own pictures are used without a lookup,
// which would read that theme's whole index to find none of the standard
// names.
//
// Lifetime: installed on the application by InstallSharedTitleBarIconStyle,
// which owns it from then on; the icons live as long as the style.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <utility>

class SharedTitleBarIconStyle : public QProxyStyle {
 public:
  // base: the style to draw with (owned from here on); nullptr takes the
  // desktop's.
  explicit SharedTitleBarIconStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  // The title-bar icons handed out so far, by kind. They do not depend on
  // the option or the widget.
  mutable std::map<StandardPixmap, QIcon> made_;
  // The other icons handed out so far, by kind and layout direction: made
  // once, when the first of their users needs them.
  mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> deferred_;
};

// Makes the application's style a SharedTitleBarIconStyle over the style it
// has, once (a second call changes nothing). Needs the QApplication; call it
// before the first window is made, so that every window's icons are shared.
void InstallSharedTitleBarIconStyle();
