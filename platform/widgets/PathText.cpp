/*
 * Decodes path bytes to text, trying the whole string as UTF-8 first and otherwise choosing the
 * encoding for each part between slashes.
 */
#include "platform/widgets/PathText.h"

#include "platform/widgets/EditControlText.h"

QString NameText(std::string_view bytes) {
  return IsValidUtf8(bytes) ? QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))
                            : QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

QString PathText(std::string_view bytes) {
  // Valid as a whole is valid in every part: one reading does.
  if (IsValidUtf8(bytes)) return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  QString out;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = bytes.find('/', start);
    // After a trailing slash start equals the size, which substr accepts, giving an empty last
    // part.
    out += NameText(bytes.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return out;
    out += QLatin1Char('/');
    start = slash + 1;
  }
}
