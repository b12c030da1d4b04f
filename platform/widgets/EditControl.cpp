#include "platform/widgets/EditControl.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QShowEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/widgets/ControlPictures.h"
#include "platform/widgets/EditControlLayout.h"
#include "platform/widgets/EditControlText.h"
#include "platform/widgets/ProgramFonts.h"
#include "platform/widgets/SharedPaletteScrollBar.h"

namespace {

// Blank columns between the left border and the text, as the system's edit
// control leaves them, so that the first character does not touch the frame.
constexpr int kTextIndent = 2;

// Tab stops every eight character widths, the edit control's default.
constexpr int kTabColumns = 8;

// The value of a 16-bit argument that stands for -1.
constexpr WORD kMinusOne16 = 0xFFFF;

int ScrollBarCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return -1;
  }
}

}  // namespace

EditControl::EditControl(QWidget* parent) : QPlainTextEdit(parent) {
  auto* doc = new QTextDocument(this);
  layout_ = new EditControlLayout(doc, 1);
  doc->setDocumentLayout(layout_);
  // Any margin would put the first line lower than the others when the view
  // is at the top, and break the fixed pitch.
  doc->setDocumentMargin(0);
  setDocument(doc);
  // The control's palette (ApplyPalette) is its own; its scroll bars must not
  // leave pixmaps cached under it behind (SharedPaletteScrollBar.h).
  setVerticalScrollBar(new SharedPaletteScrollBar(Qt::Vertical));
  setHorizontalScrollBar(new SharedPaletteScrollBar(Qt::Horizontal));
  setLineWrapMode(QPlainTextEdit::NoWrap);

  // A one-pixel border (WS_BORDER), whole on all four sides; the text area
  // starts just inside it, the first visible line at the control's row 1.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setViewportMargins(kTextIndent, 0, 0, 0);
  // The indent left of the text area shows the text background.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);

  setFont(program_fonts::PaneFont());
  ApplyFont();
  ApplyPalette();

  // The system's edit control has no context menu, and Qt's would offer
  // keys that are the program's accelerators (Ctrl+C closes the files).
  // Prevent, not No: the request must not go on to the parent either.
  setContextMenuPolicy(Qt::PreventContextMenu);

  // Pointer moves count without a button held, as the system reports them.
  viewport()->setMouseTracking(true);

  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
    const int code = ScrollBarCode(action);
    if (code >= 0) emit ScrollBarAction(code);
  });
  // The scroll bar does not report every scroll the caret makes; the
  // viewport's update requests carry the rest.
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this] { NoteScroll(); });
  connect(this, &QPlainTextEdit::updateRequest, this, [this] { NoteScroll(); });
}

// Pixmaps that the style cached for painting widgets that are gone (a closed
// comparison window's, the file dialogs' before it) are keyed by palettes no
// widget has any more and would stay until the cache's limit, some 10 MB. A
// pane going is when they stop being of use: the cache is emptied, and what
// is still shown is painted again on demand.
EditControl::~EditControl() { QPixmapCache::clear(); }

int EditControl::LineHeightOf(const QFont& font) {
  const QFontMetrics fm(font);
  return fm.ascent() + fm.descent() + std::max(fm.leading(), 0);
}

int EditControl::LinePitch() const { return layout_->pitch(); }

int EditControl::FirstVisibleLine() const { return firstVisibleBlock().blockNumber(); }

int EditControl::FirstLineTop() const {
  const QRectF block = blockBoundingGeometry(firstVisibleBlock()).translated(contentOffset());
  return viewport()->y() + qRound(block.top());
}

void EditControl::SetFileBytes(std::string_view bytes) {
  setPlainText(EditDisplayText(bytes));
  NoteScroll();
}

void EditControl::ApplyFont() {
  layout_->setPitch(LineHeightOf(font()) + 1);
  document()->setDefaultFont(font());
  setTabStopDistance(kTabColumns * QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')));
}

void EditControl::ApplyPalette() {
  // The selection is painted here, under the text, over whole line pitches;
  // the text layout gets a transparent highlight so that it draws only the
  // selected text's colour. Both colour groups use the active colours, so the
  // selection looks the same with and without the focus.
  QPalette p = palette();
  const QBrush highlight = p.brush(QPalette::Active, QPalette::Highlight);
  if (highlight.color().alpha() != 0) selectionBrush_ = highlight;
  p.setBrush(QPalette::Active, QPalette::Highlight, Qt::transparent);
  p.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
  p.setBrush(QPalette::Inactive, QPalette::HighlightedText,
             p.brush(QPalette::Active, QPalette::HighlightedText));
  applyingPalette_ = true;
  setPalette(p);
  applyingPalette_ = false;
}

bool EditControl::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // Leave the key to the accelerators; without one it still comes here
    // as an ordinary key press.
    e->ignore();
    return true;
  }
  return QPlainTextEdit::event(e);
}

void EditControl::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) ApplyFont();
  if (e->type() == QEvent::PaletteChange && !applyingPalette_) ApplyPalette();
}

void EditControl::NoteScroll() {
  const int line = FirstVisibleLine();
  if (line == lastFirstVisible_) return;
  lastFirstVisible_ = line;
  emit FirstVisibleLineChanged(line);
}

void EditControl::paintEvent(QPaintEvent* e) {
  PaintSelection(e->rect());
  QPlainTextEdit::paintEvent(e);
  PaintControlPictures(e->rect());
}

void EditControl::showEvent(QShowEvent* e) {
  // Qt brings the caret into view when the control is first shown; the
  // system's control shows the text where it was scrolled to.
  const int keepV = verticalScrollBar()->value();
  const int keepH = horizontalScrollBar()->value();
  QPlainTextEdit::showEvent(e);
  verticalScrollBar()->setValue(keepV);
  horizontalScrollBar()->setValue(keepH);
  NoteScroll();
}

void EditControl::mouseMoveEvent(QMouseEvent* e) {
  emit MouseMoved(viewport()->mapTo(this, e->position().toPoint()), e->buttons());
  QPlainTextEdit::mouseMoveEvent(e);
}

template <class Visit>
void EditControl::ForEachShownLine(Visit&& visit) const {
  const QPointF offset = contentOffset();
  const int viewHeight = viewport()->height();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const qreal top = blockBoundingGeometry(block).translated(offset).top();
    if (top >= viewHeight) break;
    const QTextLine line = block.layout()->lineAt(0);
    if (!line.isValid()) continue;
    if (!visit(block, line, qRound(top), offset.x())) break;
  }
}

void EditControl::PaintSelection(const QRect& area) {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  const int selStart = cursor.selectionStart();
  const int selEnd = cursor.selectionEnd();

  QPainter painter(viewport());
  painter.setClipRect(area);
  const int pitch = LinePitch();
  const int viewRight = viewport()->width();
  ForEachShownLine([&](const QTextBlock& block, const QTextLine& line, int top, qreal x) {
    const int pos = block.position();
    const int lineEnd = pos + block.length() - 1;  // the position of the line's end
    if (pos >= selEnd) return false;
    if (selStart > lineEnd) return true;
    const qreal left = x + line.cursorToX(std::max(selStart - pos, 0));
    // A line whose end is selected is selected to the right edge.
    const qreal right = selEnd > lineEnd ? qreal(viewRight) : x + line.cursorToX(selEnd - pos);
    if (right > left)
      painter.fillRect(QRect(QPoint(qRound(left), top), QPoint(qRound(right) - 1, top + pitch - 1)),
                       selectionBrush_);
    return true;
  });
}

void EditControl::PaintControlPictures(const QRect& area) {
  const QTextCursor cursor = textCursor();
  const int selStart = cursor.selectionStart();
  const int selEnd = cursor.selectionEnd();
  const QPalette& pal = palette();
  const QColor text = pal.color(QPalette::Active, QPalette::Text);
  const QColor base = pal.color(QPalette::Active, QPalette::Base);
  const QColor selectedText = pal.color(QPalette::Active, QPalette::HighlightedText);
  const QColor selected = selectionBrush_.color();

  QPainter painter(viewport());
  painter.setClipRect(area);
  const int pitch = LinePitch();
  const qreal dpr = viewport()->devicePixelRatioF();
  ForEachShownLine([&](const QTextBlock& block, const QTextLine& line, int top, qreal x) {
    if (top + pitch <= area.top() || top > area.bottom()) return true;
    const QString shown = block.text();
    for (int i = 0; i < shown.size(); ++i) {
      const char* code = ControlPictureCode(shown.at(i));
      if (!code) continue;
      const qreal left = x + line.cursorToX(i);
      const qreal right = x + line.cursorToX(i + 1);
      // The line's rows, without the gap row below them.
      const QRectF cell(left, top, right - left, pitch - 1);
      const int pos = block.position() + i;
      const bool inSelection = pos >= selStart && pos < selEnd;
      PaintControlPicture(painter, cell, code, inSelection ? selectedText : text, inSelection ? selected : base,
                          dpr);
    }
    return true;
  });
}

LRESULT EditControl::WindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  switch (msg) {
    case EM_GETFIRSTVISIBLELINE:
      return FirstVisibleLine();
    case EM_GETLINECOUNT:
      return document()->blockCount();
    case EM_LINEINDEX:
      return LineIndex(wParam);
    case EM_SETSEL:
      return SetSel(wParam == 0, lParam);
    case EM_LINESCROLL:
      return LineScroll(lParam);
    case EM_SETREADONLY:
      setReadOnly(wParam != 0);
      // Read-only still lets the user move the caret and select by keyboard.
      if (wParam != 0)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      return TRUE;
    case EM_SETMODIFY:
      document()->setModified(wParam != 0);
      return 0;
    default:
      handled = false;
      return 0;
  }
}

LRESULT EditControl::LineIndex(WPARAM wParam) const {
  // -1, as a full-width value or as its 16-bit form, names the caret's line.
  const auto value = static_cast<std::intptr_t>(wParam);
  std::intptr_t line = value;
  if (value == -1 || wParam == kMinusOne16) line = textCursor().blockNumber();
  if (line < 0 || line >= document()->blockCount()) return -1;
  return document()->findBlockByNumber(int(line)).position();
}

LRESULT EditControl::SetSel(bool scrollCaret, LPARAM ends) {
  const WORD start = LOWORD(ends);
  const WORD end = HIWORD(ends);
  const int textEnd = document()->characterCount() - 1;

  QTextCursor cursor = textCursor();
  if (start == kMinusOne16) {
    // A start of -1 only removes the selection; the caret stays where it is.
    cursor.clearSelection();
  } else {
    cursor.setPosition(std::min<int>(start, textEnd));
    cursor.setPosition(end == kMinusOne16 ? textEnd : std::min<int>(end, textEnd),
                       QTextCursor::KeepAnchor);
  }

  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  const int keepV = v->value();
  const int keepH = h->value();
  setTextCursor(cursor);  // scrolls the caret into view
  // Without room for a single line there is no view to bring the caret into;
  // a control that has not been sized yet keeps the scroll it was given.
  // (The viewport's own size is stale until the control has been laid out;
  // the control's size is not.)
  if (!scrollCaret || maximumViewportSize().height() < LinePitch()) {
    v->setValue(keepV);
    h->setValue(keepH);
  }
  NoteScroll();
  return TRUE;
}

LRESULT EditControl::LineScroll(LPARAM amounts) {
  const auto lines = static_cast<std::int16_t>(LOWORD(amounts));
  const auto columns = static_cast<std::int16_t>(HIWORD(amounts));
  QScrollBar* v = verticalScrollBar();
  v->setValue(v->value() + lines);
  if (columns != 0) {
    const int columnWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char(' '));
    QScrollBar* h = horizontalScrollBar();
    h->setValue(h->value() + columns * columnWidth);
  }
  NoteScroll();
  return TRUE;
}
