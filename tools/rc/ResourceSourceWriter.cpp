#include "tools/rc/ResourceSourceWriter.h"

#include <cstdio>

namespace {

// Values of the version block per line of the generated source.
constexpr int kBytesPerLine = 12;

// A string literal with an explicit length ("..."s), so that a NUL inside the
// text survives. Everything but printable ASCII is written as a three-digit
// octal escape: unlike \x, which takes as many hexadecimal digits as follow,
// it cannot swallow the next character ("\b" before "C" in "\bCtrl+O"). A
// question mark is escaped too, so that "??=" never reads as a trigraph to a
// compiler that warns about them.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\' || c == '?') {
      out += '\\';
      out += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"s";
}

std::string Bool(bool b) { return b ? "true" : "false"; }

std::string Style(DWORD style) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08Xu", unsigned(style));
  return buf;
}

std::string Indent(int depth) { return std::string(std::size_t(depth) * 2, ' '); }

const char* KindName(TMenuItemRes::Kind kind) {
  switch (kind) {
    case TMenuItemRes::Item: return "TMenuItemRes::Item";
    case TMenuItemRes::Popup: return "TMenuItemRes::Popup";
    case TMenuItemRes::Separator: return "TMenuItemRes::Separator";
  }
  return "TMenuItemRes::Item";
}

void MenuItem(std::string& out, const TMenuItemRes& item, int depth) {
  out += Indent(depth) + "TMenuItemRes{.kind = " + KindName(item.kind) + ", .id = " + std::to_string(item.id) +
         ", .text = " + Literal(item.text) + ", .checked = " + Bool(item.checked) +
         ", .grayed = " + Bool(item.grayed) + ", .items = {";
  if (item.items.empty()) {
    out += "}},\n";
    return;
  }
  out += "\n";
  for (const TMenuItemRes& child : item.items) MenuItem(out, child, depth + 1);
  out += Indent(depth) + "}},\n";
}

void Strings(std::string& out, const std::map<int, std::string>& strings, const char* field) {
  out += Indent(2) + "." + field + " = {\n";
  for (const auto& [id, text] : strings) out += Indent(3) + "{" + std::to_string(id) + ", " + Literal(text) + "},\n";
  out += Indent(2) + "},\n";
}

void Menus(std::string& out, const std::map<int, TMenuRes>& menus) {
  out += Indent(2) + ".menus = {\n";
  for (const auto& [id, menu] : menus) {
    out += Indent(3) + "{" + std::to_string(id) + ", TMenuRes{.id = " + std::to_string(menu.id) + ", .popups = {\n";
    for (const TMenuItemRes& popup : menu.popups) MenuItem(out, popup, 4);
    out += Indent(3) + "}}},\n";
  }
  out += Indent(2) + "},\n";
}

void Accelerators(std::string& out, const std::map<int, TAccelTableRes>& tables) {
  out += Indent(2) + ".accelTables = {\n";
  for (const auto& [id, table] : tables) {
    out += Indent(3) + "{" + std::to_string(id) + ", TAccelTableRes{.id = " + std::to_string(table.id) +
           ", .entries = {\n";
    for (const TAccelRes& a : table.entries)
      out += Indent(4) + "TAccelRes{.key = " + std::to_string(a.key) + ", .ctrl = " + Bool(a.ctrl) +
             ", .shift = " + Bool(a.shift) + ", .alt = " + Bool(a.alt) + ", .command = " +
             std::to_string(a.command) + ", .noInvert = " + Bool(a.noInvert) + "},\n";
    out += Indent(3) + "}}},\n";
  }
  out += Indent(2) + "},\n";
}

std::string Box(int x, int y, int cx, int cy) {
  return ".x = " + std::to_string(x) + ", .y = " + std::to_string(y) + ", .cx = " + std::to_string(cx) +
         ", .cy = " + std::to_string(cy);
}

void Dialogs(std::string& out, const std::map<int, TDialogRes>& dialogs) {
  out += Indent(2) + ".dialogs = {\n";
  for (const auto& [id, d] : dialogs) {
    out += Indent(3) + "{" + std::to_string(id) + ", TDialogRes{.id = " + std::to_string(d.id) + ", " +
           Box(d.x, d.y, d.cx, d.cy) + ", .style = " + Style(d.style) + ",\n";
    out += Indent(4) + ".caption = " + Literal(d.caption) + ", .fontName = " + Literal(d.fontName) +
           ", .fontPoints = " + std::to_string(d.fontPoints) + ", .items = {\n";
    for (const TDialogItemRes& c : d.items)
      out += Indent(5) + "TDialogItemRes{.windowClass = " + Literal(c.windowClass) + ", .id = " +
             std::to_string(c.id) + ", .text = " + Literal(c.text) + ", " + Box(c.x, c.y, c.cx, c.cy) +
             ", .style = " + Style(c.style) + "},\n";
    out += Indent(3) + "}}},\n";
  }
  out += Indent(2) + "},\n";
}

void Bytes(std::string& out, const std::vector<std::uint8_t>& bytes) {
  out += Indent(2) + ".versionBlock = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % kBytesPerLine == 0) out += "\n" + Indent(3);
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X,", unsigned(bytes[i]));
    out += buf;
    if (i % kBytesPerLine != kBytesPerLine - 1 && i + 1 < bytes.size()) out += ' ';
  }
  out += bytes.empty() ? "},\n" : "\n" + Indent(2) + "},\n";
}

}  // namespace

std::string WriteResourceSource(const TResourceSet& set, const std::string& functionName,
                                const std::string& scriptName) {
  std::string out;
  out += "// Generated by the resource compiler (tools/rc) from " + scriptName + ".\n";
  out += "// Edit the script, not this file: every build that sees the script\n";
  out += "// changed writes it anew.\n";
  out += "#include <string>\n\n#include \"platform/resources/ResourceSet.h\"\n\n";
  out += "using namespace std::string_literals;\n\n";
  out += "const TResourceSet& " + functionName + "() {\n";
  out += Indent(1) + "static const TResourceSet set{\n";
  Strings(out, set.strings, "strings");
  Menus(out, set.menus);
  Accelerators(out, set.accelTables);
  Dialogs(out, set.dialogs);
  Strings(out, set.bitmapFiles, "bitmapFiles");
  Strings(out, set.iconFiles, "iconFiles");
  Bytes(out, set.versionBlock);
  out += Indent(1) + "};\n";
  out += Indent(1) + "return set;\n}\n";
  return out;
}
