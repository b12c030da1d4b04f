#include "platform/Resources.h"

#include <QFile>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ResourceScript.h"

// The script and its images are compiled into the program by
// resources/CMakeLists.txt as the Qt resource "mivra" under this prefix.
static const char kResourceRoot[] = ":/mivra/";

// Defined by the resource compiler's output for the resource "mivra".
int qInitResources_mivra();

namespace {

[[noreturn]] void Die(const std::string& message) {
  // The script is our own file, built into the program: a fault in it is a
  // build fault, and the program must not run on with half its resources.
  std::fprintf(stderr, "mivra: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

void CheckFiles(const std::map<int, std::string>& files, const char* kind) {
  for (const auto& [id, file] : files) {
    if (!QFile::exists(QString::fromUtf8(kResourceRoot + file)))
      Die(std::string("mivra.rc: ") + kind + " " + std::to_string(id) + " names \"" + file +
          "\", which is not among the embedded resources");
  }
}

TResourceSet LoadResources() {
  // Registering by hand pulls the resource data in even when the platform
  // is linked as a static library, where nothing else refers to it.
  qInitResources_mivra();

  QFile file(QString::fromUtf8(kResourceRoot) + "mivra.rc");
  if (!file.open(QIODevice::ReadOnly)) Die("the resource script mivra.rc is not embedded");
  QByteArray text = file.readAll();
  TResourceSet set;
  std::string error;
  if (!ParseResourceScript(text.toStdString(), set, error)) Die("mivra.rc: " + error);
  CheckFiles(set.bitmapFiles, "bitmap");
  CheckFiles(set.iconFiles, "icon");
  return set;
}

const TResourceSet& Resources() {
  static const TResourceSet set = LoadResources();
  return set;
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
