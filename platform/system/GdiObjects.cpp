/*
 * Keeps GDI objects and device contexts in two maps, where a handle is the map key cast to a
 * pointer type and is never dereferenced. Objects are stored by value and go when removed;
 * contexts are owned elsewhere and enter and leave through their constructor and destructor. A
 * separate countdown lets one chosen GDI call fail.
 */
#include "platform/system/GdiObjects.h"

#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/types/Handles.h"
#include "platform/widgets/ProgramFonts.h"

namespace {
struct Table {
  std::map<std::uintptr_t, TGdiObject> objects;
  std::unordered_map<std::uintptr_t, TDeviceContext*> contexts;
  // Shared by objects and contexts, so no number ever names both.
  std::uintptr_t next = 1;
};
Table& table() {
  static Table t;
  return t;
}
// Calls still to pass before the armed failure; -1 when none is armed.
int callsBeforeFailure = -1;
}  // namespace

HGDIOBJ AddGdiObject(const TGdiObject& object) {
  std::uintptr_t n = table().next++;
  table().objects.emplace(n, object);
  return reinterpret_cast<HGDIOBJ>(n);
}

// The pointer leads into the map's own node, so adding or removing other objects leaves it valid;
// removing this one ends it.
TGdiObject* FindGdiObject(HGDIOBJ handle) {
  auto it = table().objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == table().objects.end() ? nullptr : &it->second;
}

bool RemoveGdiObject(HGDIOBJ handle) { return table().objects.erase(reinterpret_cast<std::uintptr_t>(handle)) > 0; }

int GdiObjectCount() { return int(table().objects.size()); }

// Armed with 2, two calls pass (2 to 1, 1 to 0); the third finds 0, leaves -1 and fails.
bool GdiCallFails() {
  if (callsBeforeFailure < 0) return false;
  if (callsBeforeFailure-- > 0) return false;
  return true;  // callsBeforeFailure is now -1: disarmed
}

void SetGdiCallsBeforeFailure(int calls) { callsBeforeFailure = calls; }

TDeviceContext::TDeviceContext(QWidget* widget, QPainter* painter, Origin origin, HWND window)
    : Kind(origin),
      Window(window),
      Widget(widget),
      Painter(painter),
      Font(program_fonts::PaneFont()),
      Number(reinterpret_cast<HDC>(table().next++)) {
  table().contexts.emplace(reinterpret_cast<std::uintptr_t>(Number), this);
}

TDeviceContext::~TDeviceContext() { table().contexts.erase(reinterpret_cast<std::uintptr_t>(Number)); }

TDeviceContext* TDeviceContext::FromHandle(HDC dc, const char* call) {
  // Null fails quietly; only a non-null handle without an entry is worth a warning.
  if (dc == nullptr) return nullptr;
  auto it = table().contexts.find(reinterpret_cast<std::uintptr_t>(dc));
  if (it != table().contexts.end()) return it->second;
  WarnBadHandle("device context", dc, call);
  return nullptr;
}
