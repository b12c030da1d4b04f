#include "platform/classlib/TControlBar.h"

#include <QEvent>
#include <QMainWindow>
#include <QImage>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>
#include <cassert>

#include "platform/widgets/GadgetButton.h"
#include "platform/widgets/GadgetStrip.h"
#include "platform/widgets/ProgramFonts.h"
#include "platform/resources/Resources.h"
#include "platform/classlib/TButtonGadget.h"
#include "platform/classlib/TCommandEnabler.h"
#include "platform/classlib/TDecoratedMDIFrame.h"
#include "platform/classlib/TSeparatorGadget.h"
#include "platform/system/WinUser.h"

namespace {
// Gadgets sit edge to edge inside the strip's margin (GadgetStrip.h): their
// sizes and that margin are the whole layout; Qt adds no room of its own.
class TGadgetStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_ToolBarItemSpacing:
      case PM_ToolBarItemMargin:
      case PM_ToolBarFrameWidth:
      case PM_ToolBarHandleExtent:
        return 0;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

QStyle* gadgetStyle() {
  static TGadgetStyle* style = new TGadgetStyle;
  return style;
}

// What a screen reader says for a button: its command's words as the menu
// has them ("Next"), then the hint ("Goto Next Difference"); the hint alone
// names a command that no menu carries.
void NameForAssistiveTechnology(QWidget* button, int id) {
  const std::string* hint = FindStringRes(id);
  const QString hintText = hint ? QString::fromLocal8Bit(hint->c_str()) : QString();
  const QString label = QString::fromLocal8Bit(FindCommandLabel(id).c_str());
  button->setAccessibleName(label.isEmpty() ? hintText : label);
  button->setAccessibleDescription(label.isEmpty() ? QString() : hintText);
}

QFont QtFontOf(const TGadgetWindowFont& f) {
  return program_fonts::FaceFont(QString::fromLatin1(f.GetFaceName()), f.GetPointSize(), f.IsBold(), f.IsItalic());
}

}  // namespace

// The bar's widget: swallows Qt's automatic status tips (the bar's hints are
// its own) and tells the bar where the pointer is.
class TControlBarWidget : public QToolBar {
 public:
  TControlBarWidget(QWidget* parent, TControlBar* owner) : QToolBar(parent), Owner(owner) {}
  TControlBar* Owner;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* button = qobject_cast<GadgetButton*>(watched);
    if (button && Owner) {
      if (event->type() == QEvent::Enter) Owner->PointerOverButton(button->Id(), true);
      if (event->type() == QEvent::Leave) Owner->PointerOverButton(button->Id(), false);
    }
    if (event->type() == QEvent::StatusTip) return true;
    return QToolBar::eventFilter(watched, event);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::StatusTip) return true;
    return QToolBar::event(event);
  }
};

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, const TGadgetWindowFont& font,
                         TModule* module)
    : TWindow(parent, nullptr, module), Direction(direction), Font(font) {}

TControlBar::~TControlBar() {
  if (auto* bar = dynamic_cast<TControlBarWidget*>(GetWidget())) bar->Owner = nullptr;
}

void TControlBar::Insert(std::unique_ptr<TGadget> gadget) {
  assert(!HWindow && "gadgets are inserted before the bar is created");
  assert(gadget);
  if (gadget) Gadgets.push_back(std::move(gadget));
}

void TControlBar::SetDirection(TTileDirection direction) {
  Direction = direction;
  // A docked bar takes its orientation from its edge; only a free one is
  // turned here.
  auto* bar = qobject_cast<QToolBar*>(GetWidget());
  if (bar && !qobject_cast<QMainWindow*>(bar->parentWidget()))
    bar->setOrientation(direction == Horizontal ? Qt::Horizontal : Qt::Vertical);
}

void TControlBar::SetHintMode(THintMode mode) { HintMode = mode; }

TFrameWindow* TControlBar::Frame() const {
  for (TWindow* w = Parent; w; w = w->GetParent())
    if (auto* frame = dynamic_cast<TFrameWindow*>(w)) return frame;
  return nullptr;
}

void TControlBar::SetHintCommand(int id) {
  if (auto* frame = dynamic_cast<TDecoratedMDIFrame*>(Frame())) frame->SetHintCommand(id);
}

void TControlBar::ButtonPressed(int id, bool down) {
  if (HintMode == PressHints) SetHintCommand(down ? id : -1);
}

void TControlBar::PointerOverButton(int id, bool over) {
  if (HintMode == EnterHints) SetHintCommand(over ? id : -1);
}

QWidget* TControlBar::CreateWidget(QWidget* parentWidget) {
  auto* bar = new TControlBarWidget(parentWidget, this);
  bar->setStyle(gadgetStyle());
  bar->setFont(QtFontOf(Font));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setOrientation(Direction == Horizontal ? Qt::Horizontal : Qt::Vertical);
  // One strip holds every gadget, so that a bar too short for them clips
  // them instead of trading the last ones for Qt's overflow button.
  auto* strip = new GadgetStrip(bar);
  strip->SetOrientation(bar->orientation());
  QObject::connect(bar, &QToolBar::orientationChanged, strip, &GadgetStrip::SetOrientation);
  for (const std::unique_ptr<TGadget>& g : Gadgets) {
    if (auto* sep = dynamic_cast<TSeparatorGadget*>(g.get())) {
      auto* space = new QWidget(strip);
      space->setFixedSize(sep->GetSize() * GetSystemMetrics(SM_CXBORDER),
                          sep->GetSize() * GetSystemMetrics(SM_CYBORDER));
      space->setObjectName("separator");
      strip->Add(space);
    } else if (auto* gadget = dynamic_cast<TButtonGadget*>(g.get())) {
      const QImage glyph(QString::fromStdString(FindBitmapResPath(gadget->GetGlyphResId())));
      auto* button = new GadgetButton(strip, gadget->GetId(), glyph);
      button->setAutoRepeat(gadget->GetRepeat());
      button->setCheckable(gadget->GetButtonType() == TButtonGadget::NonExclusive);
      button->setChecked(gadget->GetInitialState() == TButtonGadget::Down);
      button->setEnabled(gadget->GetInitiallyEnabled());
      button->installEventFilter(bar);
      // Names the button for tests.
      button->setProperty("commandId", gadget->GetId());
      int id = gadget->GetId();
      NameForAssistiveTechnology(button, id);
      QObject::connect(button, &QToolButton::pressed, bar, [this, id] { ButtonPressed(id, true); });
      QObject::connect(button, &QToolButton::released, bar, [this, id] { ButtonPressed(id, false); });
      QObject::connect(button, &QToolButton::clicked, bar, [this, id] {
        if (TFrameWindow* frame = Frame()) frame->ExecuteCommand(id);
      });
      strip->Add(button);
    }
  }
  bar->addWidget(strip);
  return bar;
}

void TControlBar::UpdateButtons() {
  QWidget* bar = GetWidget();
  TFrameWindow* frame = Frame();
  if (!bar || !frame) return;
  // The bar has buttons of its own (Qt's overflow button), so each child is
  // asked what it is.
  for (QToolButton* child : bar->findChildren<QToolButton*>()) {
    auto* button = qobject_cast<GadgetButton*>(child);
    if (!button) continue;
    TCommandEnabler ce(button->Id());
    frame->EnableCommand(ce);
    // Only real changes: a change repaints, and a repaint at idle would
    // bring the next idle round, for ever.
    if (button->isEnabled() != ce.GetEnabled()) button->setEnabled(ce.GetEnabled());
    if (ce.GetCheck() != TCommandEnabler::NoCheck && button->isCheckable()) {
      bool down = ce.GetCheck() == TCommandEnabler::Checked;
      if (button->isChecked() != down) button->setChecked(down);
    }
  }
}
