/*
 * Builds a dialog's widget from its template and runs it modally. Execute creates the window,
 * waits in the widget's exec and then destroys the window. Meanwhile each Command signal goes
 * through Find to a handler such as CmOk, whose EndDialog calls done and so lets exec return.
 */
#include "platform/classlib/TDialog.h"

#include "platform/widgets/DialogWidget.h"
#include "platform/resources/Resources.h"

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module)
    : TWindow(parent, nullptr, module), ResId(resId) {
  // With an unknown template the style and title stay as TWindow left them, and CreateWidget later
  // returns null.
  if (const TDialogRes* dialog = FindDialogRes(resId)) {
    // Shown by Execute, not by Create.
    Attr.Style = dialog->style & ~WS_VISIBLE;
    Title = dialog->caption;
  }
}

const TResponseTable<TDialog>& TDialog::Table() {
  using T = TResponseTable<TDialog>;
  static const T table{T::EvCommand(IDOK, &TDialog::CmOk), T::EvCommand(IDCANCEL, &TDialog::CmCancel)};
  return table;
}

bool TDialog::Find(TEventInfo& info) { return Table().Find(this, info) || TWindow::Find(info); }

QWidget* TDialog::CreateWidget(QWidget* parentWidget) {
  const TDialogRes* dialog = FindDialogRes(ResId);
  if (dialog == nullptr) return nullptr;
  // A dialog is owned by its parent's top-level window, whatever widget of
  // that window parents the children.
  auto* widget = new DialogWidget(*dialog, parentWidget != nullptr ? parentWidget->window() : nullptr);
  // Find is virtual, so a derived dialog's table sees the command first.
  QObject::connect(widget, &DialogWidget::Command, widget, [this](int id) {
    TEventInfo info(id);
    Find(info);
  });
  widget->SetAfterPaint([this] { EvPaint(); });
  return widget;
}

int TDialog::Execute() {
  if (!Create()) return -1;
  auto* widget = qobject_cast<DialogWidget*>(GetWidget());
  int result = widget != nullptr ? widget->exec() : -1;
  Destroy();
  return result;
}

void TDialog::EndDialog(int result) {
  // Without a window the cast gives null and nothing happens.
  if (auto* widget = qobject_cast<DialogWidget*>(GetWidget())) widget->done(result);
}

void TDialog::EvPaint() {}

void TDialog::CmOk() { EndDialog(IDOK); }
void TDialog::CmCancel() { EndDialog(IDCANCEL); }
