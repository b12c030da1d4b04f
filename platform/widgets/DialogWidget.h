// The window of a dialog built from a dialog template: a QDialog of the
// template's size in dialog units of its font, with the template's controls
// at their places. Static texts are StaticControl labels, icons labels with
// the icon's image, buttons push buttons. Every control carries its template
// identifier (see ControlId).
//
// The window reports what the user does as commands: a button's click as its
// identifier, Esc and the title bar's close button as IDCANCEL. It never
// closes by itself; whoever runs it ends it with done().
#pragma once

#include <QDialog>
#include <functional>

#include "platform/widgets/DialogUnits.h"
#include "platform/resources/Resources.h"

class DialogWidget : public QDialog {
  Q_OBJECT

 public:
  // parent may be null. The template must outlive nothing: it is read here.
  DialogWidget(const TDialogRes& dialog, QWidget* parent);

  // The first control with the given identifier, or null.
  QWidget* Control(int id) const;
  // The identifier a control was given by its template; -1 for a widget that
  // is no control of a dialog.
  static int ControlId(const QWidget* control);

  // Called once per paint of the window, after the window has painted itself
  // and before its controls paint over it; drawing that the call makes into
  // a control's retained drawing (see RetainedDrawing) so lands on top of
  // the control's own painting.
  void SetAfterPaint(std::function<void()> afterPaint) { afterPaint_ = std::move(afterPaint); }

  void reject() override;

 signals:
  void Command(int id);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* MakeControl(const TDialogItemRes& item);

  DialogUnits units_;
  std::function<void()> afterPaint_;
};
