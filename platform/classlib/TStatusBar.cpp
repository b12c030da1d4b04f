#include "platform/classlib/TStatusBar.h"

#include <QShowEvent>
#include <QStatusBar>
#include <cassert>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/PathLabel.h"
#include "platform/widgets/PathText.h"
#include "platform/widgets/ProgramFonts.h"

// The bar's widget: a Qt status bar whose one permanent child, the message
// label, stretches across it. Qt's own temporary messages are never used.
class TStatusBarWidget : public QStatusBar {
 public:
  TStatusBarWidget(QWidget* parent, TStatusBar* owner) : QStatusBar(parent), Owner(owner) {
    setSizeGripEnabled(false);
    Message = new PathLabel(this);
    // Text longer than the bar loses its middle (a path keeps its file's
    // name); it is never wrapped and never widens the frame.
    Message->setMinimumWidth(1);
    Message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(Message, 1);
  }
  TStatusBar* Owner;
  PathLabel* Message;

 protected:
  void showEvent(QShowEvent* event) override {
    // Shown again after being hidden: the hint that was up is over.
    if (Owner && !event->spontaneous()) Owner->SetHintText(nullptr);
    QStatusBar::showEvent(event);
  }
};

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, UINT modeIndicators,
                       const TGadgetWindowFont& font, TModule* module)
    : TWindow(parent, nullptr, module), BorderStyle(borderStyle), Font(font) {
  assert(modeIndicators == 0 && "the status bar offers no mode indicators");
  (void)modeIndicators;
  Attr.Id = IDW_STATUSBAR;
}

TStatusBar::~TStatusBar() {
  if (auto* w = dynamic_cast<TStatusBarWidget*>(GetWidget())) w->Owner = nullptr;
}

QWidget* TStatusBar::CreateWidget(QWidget* parentWidget) {
  auto* bar = new TStatusBarWidget(parentWidget, this);
  bar->setFont(program_fonts::FaceFont(QString::fromLatin1(Font.GetFaceName()), Font.GetPointSize(), Font.IsBold(),
                                       Font.IsItalic()));
  switch (BorderStyle) {
    case TGadget::Recessed: bar->Message->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TGadget::Raised: bar->Message->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case TGadget::Plain: bar->Message->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    default: bar->Message->setFrameStyle(QFrame::NoFrame); break;
  }
  bar->Message->setText(PathText(GetShownText()));
  return bar;
}

void TStatusBar::SetText(const char* text) {
  Text = text ? text : "";
  Refresh();
}

void TStatusBar::SetHintText(const char* hint) {
  HintShown = hint != nullptr;
  Hint = hint ? hint : "";
  Refresh();
}

std::string TStatusBar::GetShownText() const { return HintShown ? Hint : Text; }

void TStatusBar::Refresh() {
  auto* bar = dynamic_cast<TStatusBarWidget*>(GetWidget());
  if (!bar) return;
  QString shown = PathText(GetShownText());
  // setText marks the label for repainting; nothing paints before the event
  // loop runs again.
  if (bar->Message->text() != shown) bar->Message->setText(shown);
}
