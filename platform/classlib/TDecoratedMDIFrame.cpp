#include "platform/classlib/TDecoratedMDIFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cassert>
#include <map>

#include "platform/resources/CommandIds.h"
#include "platform/widgets/MenuBuilder.h"
#include "platform/resources/Resources.h"
#include "platform/classlib/TApplication.h"
#include "platform/classlib/TCommandEnabler.h"
#include "platform/classlib/TControlBar.h"
#include "platform/classlib/TMDIChild.h"
#include "platform/classlib/TMDIClient.h"
#include "platform/classlib/TModule.h"
#include "platform/classlib/TStatusBar.h"
#include "platform/types/VirtualKey.h"

namespace {
// Hint strings are loaded into a buffer of this size, as the frame always
// has: longer strings are cut.
constexpr int kHintBufferSize = 128;

// The sink of every menu's hints (MenuBuilder.h): the main frame's status
// bar, while the main frame is a decorated frame that exists and tracks menu
// selection.
void ShowMenuHint(int command) {
  TApplication* app = TApplication::Current();
  auto* frame = app ? dynamic_cast<TDecoratedMDIFrame*>(app->GetMainWindow()) : nullptr;
  if (frame && frame->HWindow && frame->GetTrackMenuSelection()) frame->SetHintCommand(command);
}

// Enables, greys and checks menu's items after their enablers on frame's
// command route.
void UpdateMenuStates(QMenu* menu, TFrameWindow& frame) {
  for (QAction* action : menu->actions()) {
    int id = CommandIdOf(action);
    if (!id) continue;
    TCommandEnabler ce(id);
    frame.EnableCommand(ce);
    action->setEnabled(ce.GetEnabled());
    if (ce.GetCheck() != TCommandEnabler::NoCheck) {
      bool checked = ce.GetCheck() == TCommandEnabler::Checked;
      action->setCheckable(checked);
      action->setChecked(checked);
    }
  }
}

class TFrameMainWindow : public QMainWindow {
 public:
  explicit TFrameMainWindow(TDecoratedMDIFrame* owner) : Owner(owner) {
    // Nothing may hide or move a decoration outside the command route.
    setContextMenuPolicy(Qt::NoContextMenu);
  }
  TDecoratedMDIFrame* Owner;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (Owner && Owner->HWindow) Owner->CloseWindow();
  }
  bool event(QEvent* event) override {
    // Qt's automatic status tips would write into the status bar behind the
    // program's back; hints go through SetHintCommand only.
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
  }
};

// Sees every key before its receiver does, and gives the frame's active
// accelerator tables the first go at it.
class TAcceleratorFilter : public QObject {
 public:
  TAcceleratorFilter(TDecoratedMDIFrame* frame, QWidget* window) : Frame(frame), Window(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !Window || widget->window() != Window) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat() && event->type() == QEvent::ShortcutOverride) return false;
    Qt::KeyboardModifiers m = key->modifiers();
    bool execute = event->type() == QEvent::KeyPress;
    const int qtKey = key->key() | int(m & Qt::KeypadModifier);
    if (!Frame->TranslateAccelerator(qtKey, m & Qt::ControlModifier, m & Qt::ShiftModifier, m & Qt::AltModifier,
                                     execute))
      return false;
    // ShortcutOverride accepted: no widget (an editable edit's Ctrl+C) nor
    // Qt shortcut claims the key; the KeyPress that follows runs it here.
    event->accept();
    return true;
  }

 private:
  TDecoratedMDIFrame* Frame;
  QPointer<QWidget> Window;
};

Qt::ToolBarArea AreaOf(TDecoratedMDIFrame::TLocation location) {
  switch (location) {
    case TDecoratedMDIFrame::Left: return Qt::LeftToolBarArea;
    case TDecoratedMDIFrame::Right: return Qt::RightToolBarArea;
    case TDecoratedMDIFrame::Bottom: return Qt::BottomToolBarArea;
    default: return Qt::TopToolBarArea;
  }
}
}  // namespace

struct TDecoratedMDIFrameUi {
  TFrameMainWindow* window = nullptr;
  // The popups of each menu resource, built on first use, owned by window.
  std::map<TResId, std::vector<QMenu*>> popups;
  QMetaObject::Connection childActivated;
  std::unique_ptr<TAcceleratorFilter> accelerators;
};

TDecoratedMDIFrame::TDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& clientWnd,
                                       bool trackMenuSelection, TModule* module)
    : TFrameWindow(nullptr, title, &clientWnd, false, module),
      MenuResId(menuResId),
      TrackMenuSelection(trackMenuSelection) {
  SetMenuHintSink(&ShowMenuHint);
}

TDecoratedMDIFrame::~TDecoratedMDIFrame() {
  // Disconnected before the widgets go: the area reports a null active
  // child while it is destroyed.
  if (Ui) {
    QObject::disconnect(Ui->childActivated);
    if (Ui->window) Ui->window->Owner = nullptr;
    Ui.reset();
  }
}

TMDIClient* TDecoratedMDIFrame::GetClientWindow() const { return static_cast<TMDIClient*>(ClientWnd); }

QWidget* TDecoratedMDIFrame::CreateWidget(QWidget*) {
  assert(!Ui);
  Ui = std::make_unique<TDecoratedMDIFrameUi>();
  Ui->window = new TFrameMainWindow(this);
  return Ui->window;
}

bool TDecoratedMDIFrame::Create() {
  if (!TFrameWindow::Create()) return false;
  Ui->accelerators = std::make_unique<TAcceleratorFilter>(this, Ui->window);
  qApp->installEventFilter(Ui->accelerators.get());
  return true;
}

void TDecoratedMDIFrame::SetupWindow() {
  TFrameWindow::SetupWindow();  // the client and the decorations
  if (QWidget* area = ClientWnd ? ClientWnd->GetWidget() : nullptr) {
    Ui->window->setCentralWidget(area);
    if (auto* mdi = qobject_cast<QMdiArea*>(area))
      Ui->childActivated =
          QObject::connect(mdi, &QMdiArea::subWindowActivated, Ui->window, [this] { ActiveChildChanged(); });
  }
  for (TDecoration& d : Decorations) Place(d);
  RebuildMenuBar();
}

void TDecoratedMDIFrame::Destroy() {
  if (Ui) {
    QObject::disconnect(Ui->childActivated);
    if (Ui->accelerators) qApp->removeEventFilter(Ui->accelerators.get());
    Ui->accelerators.reset();
    Ui->window->Owner = nullptr;
    // The window and the menus it owns go with the widget.
    Ui.reset();
  }
  TFrameWindow::Destroy();
}

TDecoratedMDIFrame::TDecoration* TDecoratedMDIFrame::FindDecoration(const TWindow* w) {
  for (TDecoration& d : Decorations)
    if (d.Window == w) return &d;
  return nullptr;
}

TDecoratedMDIFrame::TDecoration* TDecoratedMDIFrame::DecorationWithId(int id) {
  for (TDecoration& d : Decorations)
    if (d.Window->Attr.Id == id) return &d;
  return nullptr;
}

void TDecoratedMDIFrame::Insert(TWindow& decoration, TLocation location) {
  TDecoration* d = FindDecoration(&decoration);
  if (!d) {
    assert(!decoration.GetParent() || decoration.GetParent() == this);
    if (!decoration.HWindow) decoration.SetParent(this);
    if (decoration.GetParent() == this) DisownChild(decoration);
    Decorations.push_back(TDecoration{&decoration, location});
    d = &Decorations.back();
  }
  d->Location = location;
  if (!HWindow) return;
  if (!decoration.HWindow) decoration.Create();
  Place(*d);
}

void TDecoratedMDIFrame::ChildRemoved(TWindow* child) {
  Decorations.erase(std::remove_if(Decorations.begin(), Decorations.end(),
                                   [child](const TDecoration& d) { return d.Window == child; }),
                    Decorations.end());
}

TDecoratedMDIFrame::TLocation TDecoratedMDIFrame::GetLocation(const TWindow& decoration) const {
  for (const TDecoration& d : Decorations)
    if (d.Window == &decoration) return d.Location;
  return None;
}

void TDecoratedMDIFrame::Place(TDecoration& d) {
  QWidget* w = d.Window->GetWidget();
  if (!w || !Ui) return;
  if (auto* bar = qobject_cast<QToolBar*>(w)) {
    // Adding a docked bar again is the way to move it; it keeps its shown or
    // hidden state, which only the show/hide command changes.
    bool hidden = bar->isHidden() && bar->parentWidget() == Ui->window;
    bar->setMovable(false);
    bar->setFloatable(false);
    Ui->window->addToolBar(AreaOf(d.Location), bar);
    bar->setVisible(!hidden);
  } else if (auto* status = qobject_cast<QStatusBar*>(w)) {
    assert(d.Location == Bottom && "a status bar lives at the bottom");
    if (Ui->window->statusBar() != status) {
      bool hidden = status->isHidden() && status->parentWidget() == Ui->window;
      Ui->window->setStatusBar(status);
      status->setVisible(!hidden);
    }
  }
  Layout();
}

void TDecoratedMDIFrame::Layout() {
  if (Ui && Ui->window->layout()) Ui->window->layout()->activate();
}

TStatusBar* TDecoratedMDIFrame::GetStatusBar() const {
  for (const TDecoration& d : Decorations)
    if (auto* bar = dynamic_cast<TStatusBar*>(d.Window)) return bar;
  return nullptr;
}

void TDecoratedMDIFrame::SetHintCommand(int id) {
  TStatusBar* bar = GetStatusBar();
  if (!bar) return;
  if (id == -1) {
    bar->SetHintText(nullptr);
    return;
  }
  char hint[kHintBufferSize];
  GetModule()->LoadString(UINT(id), hint, kHintBufferSize);
  bar->SetHintText(hint);
}

bool TDecoratedMDIFrame::Find(TEventInfo& info) {
  if (TDecoration* d = DecorationWithId(info.Id)) {
    QWidget* w = d->Window->GetWidget();
    if (info.Enabler) {
      info.Enabler->Enable(w != nullptr);
      info.Enabler->SetCheck(w && !w->isHidden() ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
    } else if (w) {
      w->setVisible(w->isHidden());
      Layout();
    }
    return true;
  }
  if (info.Id == CM_EXITAPP) {
    if (!info.Enabler) CloseWindow();
    else info.Enabler->Enable(true);
    return true;
  }
  return TFrameWindow::Find(info);
}

TWindow* TDecoratedMDIFrame::GetCommandTarget() {
  TWindow* focus = TFrameWindow::GetCommandTarget();
  TMDIChild* child = GetClientWindow() ? GetClientWindow()->GetActiveMDIChild() : nullptr;
  if (!child) return focus;
  for (TWindow* w = focus; w; w = w->GetParent())
    if (w == child) return focus;
  return child;
}

void TDecoratedMDIFrame::IdleAction() {
  for (TDecoration& d : Decorations)
    if (auto* bar = dynamic_cast<TControlBar*>(d.Window)) bar->UpdateButtons();
}

void TDecoratedMDIFrame::ActiveChildChanged() { RebuildMenuBar(); }

void TDecoratedMDIFrame::RebuildMenuBar() {
  if (!Ui) return;
  auto popupsOf = [this](TResId id) -> const std::vector<QMenu*>& {
    auto it = Ui->popups.find(id);
    if (it != Ui->popups.end()) return it->second;
    std::vector<QMenu*>& menus = Ui->popups[id];
    if (const TMenuRes* res = FindMenuRes(id)) {
      for (const TMenuItemRes& popup : res->popups) {
        QMenu* menu = BuildPopup(popup, Ui->window);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdateMenuStates(menu, *this); });
        QObject::connect(menu, &QMenu::triggered, menu, [this](QAction* action) {
          if (int id = CommandIdOf(action)) ExecuteCommand(id);
        });
        TrackMenuHints(menu);
        menus.push_back(menu);
      }
    }
    return menus;
  };

  std::vector<QMenu*> shown;
  const TMenuDescr* mine = GetMenuDescr();
  TMDIChild* child = GetClientWindow() ? GetClientWindow()->GetActiveMDIChild() : nullptr;
  const TMenuDescr* theirs = child ? child->GetMenuDescr() : nullptr;
  if (!mine) {
    shown = popupsOf(MenuResId);
  } else {
    const std::vector<QMenu*>& own = popupsOf(mine->GetId());
    const std::vector<QMenu*>* other = theirs ? &popupsOf(theirs->GetId()) : nullptr;
    for (int g = 0; g < TMenuDescr::NumGroups; ++g) {
      bool fromChild = theirs && theirs->GetGroupCount(g) > 0;
      const TMenuDescr& descr = fromChild ? *theirs : *mine;
      const std::vector<QMenu*>& source = fromChild ? *other : own;
      int start = descr.GetGroupStart(g);
      for (int i = 0; i < descr.GetGroupCount(g); ++i)
        if (start + i < int(source.size())) shown.push_back(source[start + i]);
    }
  }

  QMenuBar* bar = Ui->window->menuBar();
  QList<QAction*> wanted;
  for (QMenu* m : shown) wanted.append(m->menuAction());
  if (bar->actions() == wanted) return;
  // Remove only the popups' actions: the maximised child's buttons that the
  // MDI area puts into the bar are its own.
  for (QAction* a : bar->actions())
    if (a->menu()) bar->removeAction(a);
  for (QMenu* m : shown) bar->addMenu(m);
}

bool TDecoratedMDIFrame::TranslateAccelerator(int qtKey, bool ctrl, bool shift, bool alt, bool execute) {
  if (!HWindow || !Ui || !Ui->window->isActiveWindow()) return false;
  auto match = [&](TResId tableId) -> int {
    const TAccelTableRes* table = tableId ? FindAccelTableRes(tableId) : nullptr;
    if (!table) return 0;
    for (const TAccelRes& a : table->entries)
      if (QtKeyOfVirtualKey(a.key) == qtKey && a.ctrl == ctrl && a.shift == shift && a.alt == alt) return a.command;
    return 0;
  };
  int command = 0;
  if (TMDIChild* child = GetClientWindow() ? GetClientWindow()->GetActiveMDIChild() : nullptr)
    command = match(child->Attr.AccelTable);
  if (!command) command = match(Attr.AccelTable);
  if (!command) return false;
  // The command runs from the event loop, once the key event is over, as a
  // translated accelerator does: it may well destroy the focused window that
  // the key was sent to.
  if (execute)
    QMetaObject::invokeMethod(
        Ui->window, [this, command] { ExecuteCommand(command); }, Qt::QueuedConnection);
  return true;
}
