#include "platform/widgets/EditControlText.h"

#include <QStringDecoder>

bool IsValidUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                   QStringDecoder::Flag::ConvertInitialBom);
  QString ignored = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  return !decoder.hasError();
}

namespace {

// The symbol that stands in the line for a character that the text layout
// would turn into a line or paragraph break, or draw as nothing; the character
// itself when it can be shown as it is.
QChar VisibleChar(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x20 && u != u'\t') return QChar(char16_t(0x2400 + u));
  if (u == 0x7F) return QChar(char16_t(0x2421));
  if (u == 0x85 || u == 0x2028) return QChar(char16_t(0x2424));
  if (u == 0x2029) return QChar(char16_t(0x00B6));
  return c;
}

}  // namespace

QString EditDisplayText(std::string_view bytes) {
  // One decoding: stateless, so that a sequence cut off at the end is an
  // error as well, and the bytes are then read as Latin-1.
  const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                   QStringDecoder::Flag::ConvertInitialBom);
  QString shown = decoder.decode(view);
  if (decoder.hasError()) shown = QString::fromLatin1(view);

  // In place: what is kept never lies after what is read.
  QChar* text = shown.data();
  const qsizetype n = shown.size();
  qsizetype kept = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    // CR LF is one line end; the LF that follows makes it.
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') continue;
    text[kept++] = c == u'\n' ? c : VisibleChar(c);
  }
  shown.truncate(kept);
  return shown;
}
