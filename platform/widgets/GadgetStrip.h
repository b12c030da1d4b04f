// The row (or column) of gadget widgets inside a control bar's widget.
//
// The gadgets sit edge to edge from the leading edge in the strip's
// direction, each at its own size, with a margin of Margin pixels between
// them and the strip's edges. The strip asks for room for all of them but
// needs none along its direction: when the bar is shorter than the gadgets,
// the strip is cut there and the gadgets past the cut are clipped, never
// hidden or moved into an overflow menu. Across its direction it is as thick
// as its thickest gadget and the two margins. So the bar never raises its
// frame's minimum size along the bar.
//
// The strip takes its gadgets' widgets as children in the order they are
// added; it owns them as their parent.
#pragma once

#include <QWidget>

class GadgetStrip : public QWidget {
  Q_OBJECT
 public:
  explicit GadgetStrip(QWidget* parent);

  // Appends a gadget's widget (already of its fixed size) after the last.
  void Add(QWidget* gadget);
  // The gadgets in order.
  const QList<QWidget*>& Gadgets() const { return gadgets_; }

  void SetOrientation(Qt::Orientation orientation);
  Qt::Orientation Orientation() const { return orientation_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The blank border around the gadgets, in pixels, on every side: a
  // desktop toolbar keeps its buttons off the window's edges, so that the
  // first button's frame does not run along the frame's edge or the menu
  // bar's.
  static constexpr int Margin = 2;

 private:
  void Arrange();

  QList<QWidget*> gadgets_;
  Qt::Orientation orientation_ = Qt::Horizontal;
};
