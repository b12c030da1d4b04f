#include "platform/types/WindowMessageTarget.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cassert>
#include <unordered_map>

namespace {
// One widget's tie: the widget, watched, so that a lookup can tell that the
// entry is still its own; the target; and the connection that drops the
// entry when the widget is destroyed.
struct TTie {
  QPointer<QWidget> widget;
  WindowMessageTarget* target;
  QMetaObject::Connection gone;
};

// The ties, by widget. An entry goes with its widget, so that a later widget
// at the same address never finds an earlier one's target. Never destroyed:
// widgets may still go while static objects are destroyed at exit.
std::unordered_map<const QWidget*, TTie>& ties() {
  static auto* t = new std::unordered_map<const QWidget*, TTie>;
  return *t;
}
}  // namespace

void SetWindowMessageTarget(QWidget* widget, WindowMessageTarget* target) {
  if (!widget) return;
  auto& t = ties();
  if (auto it = t.find(widget); it != t.end()) {
    QObject::disconnect(it->second.gone);
    t.erase(it);
  }
  if (!target) return;
  const QMetaObject::Connection gone = QObject::connect(widget, &QObject::destroyed, [widget] { ties().erase(widget); });
  t.emplace(widget, TTie{widget, target, gone});
}

WindowMessageTarget* WindowMessageTargetOf(const QWidget* widget) {
  if (!widget) return nullptr;
  const auto it = ties().find(widget);
  if (it == ties().end()) return nullptr;
  assert(it->second.widget == widget && "a tie outlived its widget");
  return it->second.widget == widget ? it->second.target : nullptr;
}
