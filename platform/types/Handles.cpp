/*
 * Links widgets and window handles in both directions: a table maps each number to its widget, and
 * a property on the widget holds the number. HandleOf writes both sides and WidgetOf reads the
 * table. RetireHandles erases the entry but leaves a zero on the widget, which bars it from
 * getting another handle.
 */
#include "platform/types/Handles.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

namespace {
// The widget property that holds a widget's handle number; 0 once retired.
constexpr const char* kHandleProperty = "mivraHandle";

struct WindowTable {
  std::unordered_map<std::uintptr_t, QPointer<QWidget>> widgets;
  // Starts at 1 because 0 would read as the null handle.
  std::uintptr_t next = 1;
};
// Never destroyed: widgets may still go (and leave the table) while static
// objects are destroyed at exit.
WindowTable& table() {
  static WindowTable* t = new WindowTable;
  return *t;
}

int badHandles = 0;
}  // namespace

QWidget* WidgetOf(HWND h, const char* call) {
  if (h == nullptr) return nullptr;
  auto it = table().widgets.find(reinterpret_cast<std::uintptr_t>(h));
  QWidget* widget = it != table().widgets.end() ? it->second.data() : nullptr;
  if (widget == nullptr) WarnBadHandle("window", h, call);
  return widget;
}

HWND HandleOf(QWidget* w) {
  if (w == nullptr) return nullptr;
  QVariant held = w->property(kHandleProperty);
  // A retired widget's 0 is still a valid QVariant, so it returns null here instead of reaching
  // the numbering below.
  if (held.isValid()) return reinterpret_cast<HWND>(held.value<quintptr>());
  const std::uintptr_t n = table().next++;
  table().widgets.emplace(n, w);
  w->setProperty(kHandleProperty, QVariant::fromValue(quintptr(n)));
  // Erases by number, so it simply finds nothing if RetireHandles has already removed the entry.
  QObject::connect(w, &QObject::destroyed, [n] { table().widgets.erase(n); });
  return reinterpret_cast<HWND>(n);
}

void RetireHandles(QWidget* root) {
  if (root == nullptr) return;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    QVariant held = w->property(kHandleProperty);
    if (held.isValid()) table().widgets.erase(std::uintptr_t(held.value<quintptr>()));
    w->setProperty(kHandleProperty, QVariant::fromValue(quintptr(0)));
  }
}

void WarnBadHandle(const char* kind, const void* handle, const char* call) {
  ++badHandles;
  qWarning("stale or foreign %s handle %p given to %s", kind, handle, call);
}

int BadHandleWarnings() { return badHandles; }
