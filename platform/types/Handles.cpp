#include "platform/types/Handles.h"

#include <QDebug>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

namespace {
// The widget property that holds a widget's window handle number; 0 once
// retired.
constexpr const char* kHandleProperty = "mivraHandle";
// The menu property that holds a menu's handle number.
constexpr const char* kMenuHandleProperty = "mivraMenuHandle";

struct HandleTables {
  std::unordered_map<std::uintptr_t, QPointer<QWidget>> widgets;
  std::unordered_map<std::uintptr_t, QPointer<QMenu>> menus;
  // The next number of either kind: no number names a window and a menu.
  std::uintptr_t next = 1;
};
// Never destroyed: widgets may still go (and leave the table) while static
// objects are destroyed at exit.
HandleTables& table() {
  static HandleTables* t = new HandleTables;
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
  if (held.isValid()) return reinterpret_cast<HWND>(held.value<quintptr>());
  const std::uintptr_t n = table().next++;
  table().widgets.emplace(n, w);
  w->setProperty(kHandleProperty, QVariant::fromValue(quintptr(n)));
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

QMenu* MenuOf(HMENU h, const char* call) {
  if (h == nullptr) return nullptr;
  auto it = table().menus.find(reinterpret_cast<std::uintptr_t>(h));
  QMenu* menu = it != table().menus.end() ? it->second.data() : nullptr;
  if (menu == nullptr) WarnBadHandle("menu", h, call);
  return menu;
}

HMENU HandleOf(QMenu* m) {
  if (m == nullptr) return nullptr;
  QVariant held = m->property(kMenuHandleProperty);
  if (held.isValid()) return reinterpret_cast<HMENU>(held.value<quintptr>());
  const std::uintptr_t n = table().next++;
  table().menus.emplace(n, m);
  m->setProperty(kMenuHandleProperty, QVariant::fromValue(quintptr(n)));
  QObject::connect(m, &QObject::destroyed, [n] { table().menus.erase(n); });
  return reinterpret_cast<HMENU>(n);
}

void WarnBadHandle(const char* kind, const void* handle, const char* call) {
  ++badHandles;
  qWarning("stale or foreign %s handle %p given to %s", kind, handle, call);
}

int BadHandleWarnings() { return badHandles; }
