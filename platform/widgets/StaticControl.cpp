#include "platform/widgets/StaticControl.h"

namespace {

constexpr DWORD kStaticTypeMask = 0x1F;  // SS_LEFT, SS_CENTER, SS_ICON, ...

// Rich text for a text with "&" prefixes: "&&" is one "&", "&x" underlines x.
QString WithMnemonic(const QString& text) {
  // Blanks are kept as they stand, as in plain text.
  QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
  for (int i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    if (c == '&' && i + 1 < text.size()) {
      QChar next = text[++i];
      html += next == '&' ? QStringLiteral("&amp;") : "<u>" + QString(next).toHtmlEscaped() + "</u>";
    } else {
      html += QString(c).toHtmlEscaped();
    }
  }
  return html + QStringLiteral("</span>");
}

}  // namespace

StaticControl::StaticControl(DWORD style, QWidget* parent) : QLabel(parent), style_(style) {
  Qt::Alignment horizontal = (style & kStaticTypeMask) == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
  setAlignment(horizontal | Qt::AlignTop);
  setWordWrap(true);
  setTextFormat((style & SS_NOPREFIX) != 0 ? Qt::PlainText : Qt::RichText);
  setAutoFillBackground(false);
}

void StaticControl::SetWindowText(const QString& text) {
  text_ = text;
  if ((style_ & kStaticTypeMask) == SS_ICON) return;  // an icon control shows its image
  setText((style_ & SS_NOPREFIX) != 0 ? text : WithMnemonic(text));
}
