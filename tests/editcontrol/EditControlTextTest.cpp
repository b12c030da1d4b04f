#include <random>
#include <string>

#include <QGlyphRun>
#include <QString>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "platform/widgets/EditControl.h"
#include "tests/editcontrol/QtPrinters.h"
#include "platform/widgets/EditControlText.h"

namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  QString shown;
};

QString S(const char16_t* text) { return QStringView(text).toString(); }

// Code points written out, so that a failure names them.
std::string Dump(const QString& s) {
  QString out;
  for (QChar c : s) out += QString::asprintf("%04X ", unsigned(c.unicode()));
  return out.trimmed().toStdString();
}

TEST(EditDisplayText, ShowsEveryByteAndEndsLinesOnlyAtLineFeeds) {
  const DecodeCase cases[] = {
      {"plain lines", "ab\ncd\n", S(u"ab\ncd\n")},
      {"CR LF is one line end", "ab\r\ncd", S(u"ab\ncd")},
      {"lone CR stays in the line", "ab\rcd", S(u"ab\u240Dcd")},
      {"CR before CR LF", "a\r\r\nb", S(u"a\u240D\nb")},
      {"CR at the very end", "a\r", S(u"a\u240D")},
      {"form feed", "a\fb", S(u"a\u240Cb")},
      {"NUL does not cut the text", std::string("a\0b", 3), S(u"a\u2400b")},
      {"end-of-file byte", "a\x1A" "b", S(u"a\u241Ab")},
      {"DEL", "a\x7F", S(u"a\u2421")},
      {"tab kept", "a\tb", S(u"a\tb")},
      {"UTF-8 text", "gr\xC3\xBC\xC3\x9F", S(u"gr\u00FC\u00DF")},
      {"UTF-8 line separator", "a\xE2\x80\xA8" "b", S(u"a\u2424b")},
      {"UTF-8 paragraph separator", "a\xE2\x80\xA9" "b", S(u"a\u00B6b")},
      {"UTF-8 byte-order mark kept", "\xEF\xBB\xBFx", S(u"\uFEFFx")},
      {"invalid UTF-8 read as Latin-1", "caf\xE9\n", S(u"caf\u00E9\n")},
      {"Latin-1 NEL", "a\x85" "b\xFF", S(u"a\u2424b\u00FF")},
      {"truncated UTF-8 sequence", "x\xE2\x80", S(u"x\u00E2\u0080")},
      {"empty", "", S(u"")},
  };
  for (const DecodeCase& c : cases) {
    const QString got = EditDisplayText(c.bytes);
    EXPECT_EQ(Dump(got), Dump(c.shown)) << c.name;
  }
}

TEST(EditDisplayText, Utf8Check) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("\xC3\xBC"));
  EXPECT_TRUE(IsValidUtf8(std::string("\0", 1)));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong '/'
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsValidUtf8("\xE9"));
}

// Random bytes, heavy in line ends and control characters: the control must
// have exactly one line per line feed plus one, and a Latin-1 file shows one
// character for every byte except the CR of each CR LF.
TEST(EditDisplayText, RandomBytesKeepTheFilesLines) {
  const char alphabet[] = {'a', 'b', '\n', '\r', '\f', '\0', '\x1A', '\x7F', '\t',
                           '\xE2', '\x80', '\xA8', '\xA9', '\xC3', '\xBC', '\x85'};
  std::mt19937 rng(20261222);
  EditControl edit;
  for (int round = 0; round < 300; ++round) {
    std::string bytes(rng() % 80, ' ');
    for (char& b : bytes) b = alphabet[rng() % sizeof alphabet];
    int lineFeeds = 0, crlf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') ++lineFeeds;
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++crlf;
    }
    edit.SetFileBytes(bytes);
    bool handled = false;
    ASSERT_EQ(edit.WindowMessage(EM_GETLINECOUNT, 0, 0, handled), lineFeeds + 1)
        << Dump(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
    if (!IsValidUtf8(bytes)) {
      EXPECT_EQ(EditDisplayText(bytes).size(), qsizetype(bytes.size()) - crlf);
    }
  }
}

// The symbols that stand in for control characters are drawn from whatever
// installed font has them. Where none has, each shows as the same empty box,
// and the reader can no longer tell a form feed from a NUL.
TEST(EditDisplayText, EverySymbolHasAGlyphInAnInstalledFont) {
  std::string bytes;
  for (int b = 0; b < 0x20; ++b)
    if (b != '\t' && b != '\n') bytes += char(b);
  bytes += "\x7f\xc2\x85\xe2\x80\xa8\xe2\x80\xa9";  // DEL, NEL, LINE and PARAGRAPH SEPARATOR
  const QString shown = EditDisplayText(bytes);
  ASSERT_EQ(shown.size(), 34);
  const EditControl edit;
  std::string missing;
  for (QChar c : shown) {
    QTextLayout layout(QString(c), edit.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = false;
    for (const QGlyphRun& run : layout.glyphRuns())
      for (quint32 glyph : run.glyphIndexes()) drawn = drawn || glyph != 0;
    if (!drawn) missing += Dump(QString(c)) + " ";
  }
  EXPECT_EQ(missing, "");
}

}  // namespace
