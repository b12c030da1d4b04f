#include "platform/resources/Resources.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/resources/ResourceSet.h"

// The images are compiled into the program by resources/CMakeLists.txt as the
// Qt resource "mivra" under this prefix; the script names them relative to
// itself, which is relative to this prefix.
static const char kResourceRoot[] = ":/mivra/";

// Defined by the Qt resource compiler's output for the resource "mivra".
int qInitResources_mivra();

namespace {

const TResourceSet& Resources() {
  // Registering by hand pulls the image data in even when the platform is
  // linked as a static library, where nothing else refers to it.
  static const bool registered = (qInitResources_mivra(), true);
  (void)registered;
  return CompiledResources();
}

template <class Map>
const typename Map::mapped_type* Find(const Map& m, int id) {
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

std::string ResPath(const std::map<int, std::string>& files, int id) {
  auto it = files.find(id);
  return it == files.end() ? std::string() : kResourceRoot + it->second;
}

}  // namespace

const std::string* FindStringRes(int id) { return Find(Resources().strings, id); }
const TMenuRes* FindMenuRes(int id) { return Find(Resources().menus, id); }
const TAccelTableRes* FindAccelTableRes(int id) { return Find(Resources().accelTables, id); }
const TDialogRes* FindDialogRes(int id) { return Find(Resources().dialogs, id); }

namespace {

const TMenuItemRes* FindMenuItem(const std::vector<TMenuItemRes>& items, int command) {
  for (const TMenuItemRes& item : items) {
    if (item.kind == TMenuItemRes::Item && item.id == command) return &item;
    if (item.kind == TMenuItemRes::Popup)
      if (const TMenuItemRes* found = FindMenuItem(item.items, command)) return found;
  }
  return nullptr;
}

}  // namespace

std::string FindCommandLabel(int command) {
  const TMenuItemRes* item = nullptr;
  for (const auto& [id, menu] : Resources().menus)
    if ((item = FindMenuItem(menu.popups, command))) break;
  if (!item) return {};
  std::string label;
  for (std::size_t i = 0; i < item->text.size() && item->text[i] != '\b'; ++i) {
    // "&&" stands for one "&"; a single "&" marks the mnemonic.
    if (item->text[i] == '&' && ++i == item->text.size()) break;
    label += item->text[i];
  }
  if (label.size() >= 3 && label.compare(label.size() - 3, 3, "...") == 0) label.resize(label.size() - 3);
  return label;
}

std::string FindBitmapResPath(int id) { return ResPath(Resources().bitmapFiles, id); }
std::string FindIconResPath(int id) { return ResPath(Resources().iconFiles, id); }

const std::vector<std::uint8_t>& VersionBlockRes() { return Resources().versionBlock; }

int LoadString(HINSTANCE, UINT id, char* buf, int max) {
  assert(buf || max <= 0);
  if (max <= 0) return 0;
  const std::string* s = id <= 0xFFFF ? FindStringRes(int(id)) : nullptr;
  if (!s) {
    buf[0] = '\0';
    return 0;
  }
  std::size_t n = std::min(s->size(), std::size_t(max - 1));
  std::memcpy(buf, s->data(), n);
  buf[n] = '\0';
  return int(n);
}
