// Drawing made into a window from outside its painting, through a device
// context for that window (GetDC). Qt paints a widget only inside its own
// paint event, so such drawing goes into an image that the window keeps and
// shows over its own painting: a transparent overlay, a child widget that
// covers the window and lets the pointer through.
//
// The drawing stays until the window is invalidated (the free InvalidateRect
// of WinDialog.h erases it inside the invalid rectangle), as drawing on a
// screen lasts until the window paints that part again. A window's code that
// draws this way therefore draws again after each repaint.
//
// Paint passes. While a window paints (PaintPass in its paint event), drawing
// into its children's retained images and invalidating those children does
// not ask for another repaint: the children are painted after their parent in
// the same pass. Asking would repaint the parent again, which would draw
// again, without end.
#pragma once

#include <QImage>
#include <QWidget>

class RetainedDrawing : public QWidget {
  Q_OBJECT

 public:
  // The retained drawing of target; made, empty, on first use when create is
  // set, else null when target has none. It is target's child and goes with
  // it.
  static RetainedDrawing* Of(QWidget* target, bool create);

  // The image to draw into, of the target's size; transparent where nothing
  // is drawn. Call Changed after drawing.
  QImage& Image() { return image_; }
  void Changed();
  // Erases the drawing inside rect (target coordinates).
  void Erase(const QRect& rect);

  // True while some window's PaintPass is alive.
  static bool InPaintPass();
  class PaintPass {
   public:
    PaintPass();
    ~PaintPass();
    PaintPass(const PaintPass&) = delete;
    PaintPass& operator=(const PaintPass&) = delete;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit RetainedDrawing(QWidget* target);
  void FitTarget();

  QImage image_;
};
