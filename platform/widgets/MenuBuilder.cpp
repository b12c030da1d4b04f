#include "platform/widgets/MenuBuilder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <functional>

namespace {
TMenuHintSink hintSink = nullptr;

void ShowHint(int command) {
  if (hintSink) hintSink(command);
}

// The desktop's style, except that greyed items can be highlighted (and so
// show their hints), as in every menu of the program's platform. A
// highlighted greyed item is drawn highlighted, its text greyed on the bar:
// many styles draw the bar for enabled items only, which would leave the
// user reading a hint for an item that shows no highlight.
class TMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && (item->state & State_Selected) && !(item->state & State_Enabled) &&
        item->menuItemType != QStyleOptionMenuItem::Separator) {
      QStyleOptionMenuItem lit(*item);
      lit.state |= State_Enabled;
      lit.palette.setCurrentColorGroup(QPalette::Active);
      const QColor grey = item->palette.color(QPalette::Disabled, QPalette::Text);
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        lit.palette.setColor(g, QPalette::HighlightedText, grey);
      QProxyStyle::drawControl(element, &lit, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// Runs check once the menu has handled each pointer move or leave, when its
// highlighted item may have changed.
class THighlightWatch : public QObject {
 public:
  THighlightWatch(QMenu* menu, std::function<void()> check) : QObject(menu), Check(std::move(check)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)
      QMetaObject::invokeMethod(this, Check, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> Check;
};

QStyle* menuStyle() {
  // Lives with the application object of the window system.
  static QPointer<QStyle> style;
  if (!style) {
    style = new TMenuStyle;
    style->setParent(qApp);
  }
  return style;
}
}  // namespace

QString MenuText(const std::string& label) {
  QString text = QString::fromLocal8Bit(label.c_str());
  text.replace(QChar('\b'), QChar('\t'));
  return text;
}

QMenu* BuildPopup(const TMenuItemRes& res, QWidget* parent) {
  auto* menu = new QMenu(MenuText(res.text), parent);
  for (const TMenuItemRes& item : res.items) {
    switch (item.kind) {
      case TMenuItemRes::Separator:
        menu->addSeparator();
        break;
      case TMenuItemRes::Popup:
        menu->addMenu(BuildPopup(item, menu));
        break;
      case TMenuItemRes::Item: {
        QAction* action = menu->addAction(MenuText(item.text));
        action->setData(item.id);
        action->setEnabled(!item.grayed);
        // Only a checked item is checkable: an unchecked checkable item
        // would show an empty check box, which a menu of ours never has.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        break;
      }
    }
  }
  menu->menuAction()->setData(0);
  return menu;
}

int CommandIdOf(const QAction* action) {
  if (!action || action->isSeparator() || action->menu()) return 0;
  bool ok = false;
  int id = action->data().toInt(&ok);
  return ok ? id : 0;
}

void TrackMenuHints(QMenu* menu) {
  menu->setStyle(menuStyle());
  // The popup itself is highlighted first: an empty hint until an item is.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [] { ShowHint(0); });
  QObject::connect(menu, &QMenu::hovered, menu, [](QAction* action) { ShowHint(CommandIdOf(action)); });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [] { ShowHint(-1); });
  // The pointer on a separator, or gone off the menu, leaves no item
  // highlighted, and Qt says so by no signal: the hint then is empty.
  menu->installEventFilter(new THighlightWatch(menu, [menu] {
    if (!menu->isVisible() || menu->activeAction()) return;
    ShowHint(0);
  }));
}

void SetMenuHintSink(TMenuHintSink sink) { hintSink = sink; }
