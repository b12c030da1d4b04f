// The tie between a window object and its widget. For platform/ only.
//
// While a window exists, its widget carries a pointer back to the object
// (TWindow::FromWidget) and an event forwarder that hands the widget's
// resize and mouse-move events to the object's handlers. The tie is cut when
// the object destroys its window or when the widget is deleted with its
// parent, whichever comes first; after that no event reaches the object.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/types/WinTypes.h"

class TWindow;

// Forwards the events of one widget to its window object. A child of the
// widget; Owner is null once the tie is cut.
class TEventForwarder : public QObject {
  Q_OBJECT
 public:
  TEventForwarder(QWidget* widget, TWindow* owner);
  bool eventFilter(QObject* watched, QEvent* event) override;

  TWindow* Owner;
};

struct TWindowLink {
  TWindowLink(TWindow* owner, QWidget* widget);
  ~TWindowLink();  // cuts the tie; leaves the widget alive

  QPointer<QWidget> Widget;
  TEventForwarder* Forwarder;
  QMetaObject::Connection Gone;
};

// The widget a plain TWindow gets: paints through TWindow::Paint on the
// system window colour, reports pointer moves without a button held.
class TWindowWidget : public QWidget {
  Q_OBJECT
 public:
  explicit TWindowWidget(QWidget* parent);
  // Set by Create once the object is known; cleared with the tie.
  TWindow* Owner = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The widget that frames widget: its MDI child frame if it is the client
// area of one, else widget itself.
QWidget* OuterWidgetOf(QWidget* widget);

// The size type of a WM_SIZE for widget: maximised or minimised if the
// widget's window (top-level or MDI child frame) is.
UINT SizeTypeOf(const QWidget* widget);
