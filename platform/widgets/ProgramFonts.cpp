/*
 * Builds fonts from family names and point sizes, asking the desktop for a size where none is
 * given. PaneFont and InterfaceFont share Named; FaceFont passes older system faces on to
 * InterfaceFont and builds the others itself.
 */
#include "platform/widgets/ProgramFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace program_fonts {
namespace {

// The size when the desktop gives none in points (a pixel-sized theme font).
constexpr int kDefaultPoints = 10;

int DesktopPoints(QFontDatabase::SystemFont which) {
  // pointSize() is -1 for a font sized in pixels, which selects the default.
  const int points = QFontDatabase::systemFont(which).pointSize();
  return points > 0 ? points : kDefaultPoints;
}

// The faces that resources of the older window system name for their text.
bool IsOlderSystemFace(const QString& face) {
  static const QStringList faces = {QStringLiteral("MS Sans Serif"), QStringLiteral("MS Shell Dlg"),
                                    QStringLiteral("Helv"), QStringLiteral("System")};
  // Whole names are compared: "helv" matches, "Helvetica" does not.
  return faces.contains(face, Qt::CaseInsensitive);
}

QFont Named(const char* family, QFont::StyleHint hint, int points) {
  QFont font(QString::fromLatin1(family), points);
  // The hint steers the choice of a substitute when the family is missing.
  font.setStyleHint(hint);
  font.setFixedPitch(hint == QFont::Monospace);
  return font;
}

}  // namespace

QFont PaneFont() { return Named(kMonospaceFamily, QFont::Monospace, DesktopPoints(QFontDatabase::FixedFont)); }

QFont InterfaceFont(int points, bool bold, bool italic) {
  QFont font = Named(kInterfaceFamily, QFont::SansSerif, points > 0 ? points : DesktopPoints(QFontDatabase::GeneralFont));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont FaceFont(const QString& face, int points, bool bold, bool italic) {
  if (IsOlderSystemFace(face)) return InterfaceFont(points, bold, italic);
  // Unlike InterfaceFont, this path hands points to QFont unchanged, without looking up the
  // desktop's size.
  QFont font(face, points);
  font.setStyleHint(QFont::SansSerif);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void InstallInterfaceFont() { QApplication::setFont(InterfaceFont()); }

}  // namespace program_fonts
