#include "platform/widgets/EditControlLayout.h"

#include <cassert>

#include <QTextBlock>

EditControlLayout::EditControlLayout(QTextDocument* doc, int pitch)
    : QPlainTextDocumentLayout(doc), pitch_(pitch) {
  assert(pitch >= 1);
}

void EditControlLayout::setPitch(int pitch) {
  assert(pitch >= 1);
  if (pitch == pitch_) return;
  pitch_ = pitch;
  requestUpdate();
  emit documentSizeChanged(documentSize());
}

QRectF EditControlLayout::blockBoundingRect(const QTextBlock& block) const {
  // The base class lays the block out on first use and knows its width.
  QRectF r = QPlainTextDocumentLayout::blockBoundingRect(block);
  if (block.isValid() && block.isVisible()) r.setHeight(pitch_);
  return r;
}
