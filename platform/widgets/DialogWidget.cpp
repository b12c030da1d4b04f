#include "platform/widgets/DialogWidget.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <cassert>

#include "platform/widgets/RetainedDrawing.h"
#include "platform/widgets/SharpPixmap.h"
#include "platform/widgets/StaticControl.h"

namespace {

// The dynamic property that carries a control's template identifier.
constexpr const char* kControlIdProperty = "mivraControlId";
constexpr DWORD kStaticTypeMask = 0x1F;
constexpr DWORD kButtonTypeMask = 0x0F;

}  // namespace

DialogWidget::DialogWidget(const TDialogRes& dialog, QWidget* parent)
    : QDialog(parent), units_(QString::fromStdString(dialog.fontName), dialog.fontPoints) {
  // A dialog frame: a caption with the close button when the template asks
  // for a system menu, and a fixed size.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  if ((dialog.style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if ((dialog.style & WS_SYSMENU) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setWindowTitle(QString::fromStdString(dialog.caption));
  setFont(units_.Font());
  setSizeGripEnabled(false);
  QRect frame = units_.ToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy);
  setFixedSize(frame.size());
  // The template's position is relative to the owner's client area.
  if (parent != nullptr) move(parent->mapToGlobal(frame.topLeft()));
  for (const auto& item : dialog.items) {
    QWidget* control = MakeControl(item);
    control->setProperty(kControlIdProperty, item.id);
    control->setGeometry(units_.ToPixels(item.x, item.y, item.cx, item.cy));
    // An icon control takes the size of its icon, whatever the template says.
    if (auto* icon = qobject_cast<StaticControl*>(control); icon && !icon->pixmap().isNull())
      icon->resize(icon->pixmap().deviceIndependentSize().toSize());
    control->setVisible((item.style & WS_VISIBLE) != 0);
  }
}

QWidget* DialogWidget::MakeControl(const TDialogItemRes& item) {
  QString text = QString::fromStdString(item.text);
  if (item.windowClass == "BUTTON") {
    auto* button = new QPushButton(text, this);
    bool isDefault = (item.style & kButtonTypeMask) == BS_DEFPUSHBUTTON;
    button->setDefault(isDefault);
    button->setAutoDefault(false);
    button->setFocusPolicy((item.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::NoFocus);
    int id = item.id;
    connect(button, &QPushButton::clicked, this, [this, id] { emit Command(id); });
    if (isDefault) button->setFocus();
    return button;
  }
  assert(item.windowClass == "STATIC" && "the dialog templates use statics and buttons only");
  auto* control = new StaticControl(item.style, this);
  if ((item.style & kStaticTypeMask) == SS_ICON) {
    // An icon control's text is the icon's resource number.
    // Made for the screen's pixel ratio, so that it is not smoothed.
    const QImage icon(QString::fromStdString(FindIconResPath(std::stoi(item.text))));
    control->setPixmap(SharpPixmap(icon, control->devicePixelRatioF()));
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  control->SetWindowText(text);
  return control;
}

QWidget* DialogWidget::Control(int id) const {
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (ControlId(child) == id) return child;
  return nullptr;
}

int DialogWidget::ControlId(const QWidget* control) {
  QVariant id = control != nullptr ? control->property(kControlIdProperty) : QVariant();
  return id.isValid() ? id.toInt() : -1;
}

void DialogWidget::reject() { emit Command(IDCANCEL); }

void DialogWidget::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  RetainedDrawing::PaintPass pass;
  if (afterPaint_) afterPaint_();
}
