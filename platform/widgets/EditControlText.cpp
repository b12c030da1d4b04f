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
  const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
  QString decoded;
  if (IsValidUtf8(bytes)) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    decoded = decoder.decode(view);
  } else {
    decoded = QString::fromLatin1(view);
  }

  QString shown;
  shown.reserve(decoded.size());
  const qsizetype n = decoded.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = decoded.at(i);
    if (c == u'\n') {
      shown.append(u'\n');
    } else if (c == u'\r' && i + 1 < n && decoded.at(i + 1) == u'\n') {
      // CR LF is one line end; the LF that follows makes it.
    } else {
      shown.append(VisibleChar(c));
    }
  }
  return shown;
}
