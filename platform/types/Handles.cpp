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

// The live object that number names in objects; null, with a counted
// warning, for a number that names none.
template <typename T>
T* Lookup(const std::unordered_map<std::uintptr_t, QPointer<T>>& objects, const void* handle, const char* kind,
          const char* call) {
  if (handle == nullptr) return nullptr;
  auto it = objects.find(reinterpret_cast<std::uintptr_t>(handle));
  T* object = it != objects.end() ? it->second.data() : nullptr;
  if (object == nullptr) WarnBadHandle(kind, handle, call);
  return object;
}

// The number of object in objects, kept in its property, handed out on
// first use and dropped from the table when the object goes.
template <typename T>
std::uintptr_t NumberOf(std::unordered_map<std::uintptr_t, QPointer<T>>& objects, T* object, const char* property) {
  QVariant held = object->property(property);
  if (held.isValid()) return std::uintptr_t(held.value<quintptr>());
  const std::uintptr_t n = table().next++;
  objects.emplace(n, object);
  object->setProperty(property, QVariant::fromValue(quintptr(n)));
  QObject::connect(object, &QObject::destroyed, [&objects, n] { objects.erase(n); });
  return n;
}
}  // namespace

QWidget* WidgetOf(HWND h, const char* call) { return Lookup(table().widgets, h, "window", call); }

HWND HandleOf(QWidget* w) {
  return w ? reinterpret_cast<HWND>(NumberOf(table().widgets, w, kHandleProperty)) : nullptr;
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

QMenu* MenuOf(HMENU h, const char* call) { return Lookup(table().menus, h, "menu", call); }

HMENU HandleOf(QMenu* m) {
  return m ? reinterpret_cast<HMENU>(NumberOf(table().menus, m, kMenuHandleProperty)) : nullptr;
}

void WarnBadHandle(const char* kind, const void* handle, const char* call) {
  ++badHandles;
  qWarning("stale or foreign %s handle %p given to %s", kind, handle, call);
}

int BadHandleWarnings() { return badHandles; }
