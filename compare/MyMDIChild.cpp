#include "compare/MyMDIChild.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <new>
#include <string>

#include "compare/DiffDescription.h"
#include "compare/DiffGeometry.h"
#include "compare/MyEditFile.h"
#include "engine/LineMap.h"
#include "engine/RunOptions.h"
#include "engine/StatusText.h"
#include "engine/TDiff.h"
#include "platform/resources/CommandIds.h"
#include "platform/system/GlobalMemory.h"
#include "platform/classlib/TAccessibleArea.h"
#include "platform/classlib/TCommandEnabler.h"
#include "platform/classlib/TModule.h"
#include "platform/classlib/TWindowDC.h"
#include "platform/system/WinMenu.h"
#include "platform/system/WinUser.h"

namespace {

// Each pane's text memory: the largest block a 16-bit size can name, so a
// pane holds files of up to 65,534 bytes and their terminating NUL.
constexpr DWORD kPaneTextBytes = 0xFFFF;

// The line height when the font cannot be measured.
constexpr int kFallbackLineHeight = 8;

// EM_LINESCROLL carries a signed 16-bit line count.
constexpr int kMaxScrollStep = INT16_MAX;

// The Windows 3.1 child system menu's Restore, Move, Size, Minimize and
// Maximize, removed last to first.
constexpr int kTrimmedPositions[] = {4, 3, 2, 1, 0};

LRESULT SendToPane(const MyEditFile* pane, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessage(pane->HWindow, msg, wParam, lParam);
}

}  // namespace

MyMDIChild::MyMDIChild(TMDIClient& parent, const char* title, const char* file1, const char* file2)
    : TMDIChild(parent, title, nullptr, false, nullptr), File1Name(file1), File2Name(file2) {
  try {
    Construct();
  } catch (const std::bad_alloc&) {
    Release();
    throw;
  }
}

void MyMDIChild::Construct() {
  for (int k = 0; k < 2; ++k) {
    TextBlock[k].reset(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, kPaneTextBytes));
    PaneModule[k] = std::make_unique<TModule>("", static_cast<HINSTANCE>(TextBlock[k].get()));
  }
  LeftPane = std::make_unique<MyEditFile>(this, 0, nullptr, 0, 0, 0, 0, File1Name, PaneModule[0].get());
  DisownChild(*LeftPane);
  RightPane = std::make_unique<MyEditFile>(this, 0, nullptr, 0, 0, 0, 0, File2Name, PaneModule[1].get());
  DisownChild(*RightPane);
  // After the panes, so that their windows are made first.
  StripArea = std::make_unique<TAccessibleArea>(this);
  DisownChild(*StripArea);
  DifferenceNotice = std::make_unique<TAccessibleArea>(this, TAccessibleArea::Notice);
  DisownChild(*DifferenceNotice);

  {
    // The left pane has no window yet: this is the screen's context, whose
    // font is the one the panes show their text in. Once the panes have
    // windows, ReadLineGeometry takes the height from what they draw.
    TWindowDC dc(LeftPane->HWindow);
    TEXTMETRIC tm;
    LineHeight = dc.GetTextMetrics(tm) ? tm.tmHeight + tm.tmExternalLeading : kFallbackLineHeight;
  }
  ClientHeight = PaneWidth = RightPaneX = 0;

  {
    // The maps are needed only to place each record once: the lines are
    // kept, the maps go with the run.
    LineMap map1, map2;
    RunOptions options;
    options.line_map[0] = &map1;
    options.line_map[1] = &map2;
    Diffs = std::make_unique<TDiff>(File1Name, File2Name, options);
    // The run has given back all it took; the rest goes with the window.
    if (Diffs->RanOutOfMemory()) throw std::bad_alloc();
    for (const DiffRec* d = Diffs->First(); d; d = Diffs->Next(d)) {
      const LineMap::Bounds one = map1.bounds(d->before1, d->after1);
      const LineMap::Bounds two = map2.bounds(d->before2, d->after2);
      DiffLines.push_back({one.before, one.after, two.before, two.after});
    }
  }
  CurrentDiff = Diffs->First();
  CurrentIndex = 0;
  // A run that could not open a file also leaves the list empty; that is
  // reported once the window is up (ReportFailedRun), never as identical.
  if (!CurrentDiff && Diffs->Succeeded()) ShowStatusText("Files are identical.");
  if (Diffs->CouldNotOpen(1) || Diffs->CouldNotRead(1)) FailedName[0] = File1Name;
  if (Diffs->CouldNotOpen(2) || Diffs->CouldNotRead(2)) FailedName[1] = File2Name;
  PaintFailed = false;
  Painting = false;
  // The names belong to the caller; the panes keep copies of their own.
  File1Name = File2Name = nullptr;
}

MyMDIChild::~MyMDIChild() { Release(); }

void MyMDIChild::TextBlockFree::operator()(void* block) const { GlobalFree(block); }

void MyMDIChild::Release() {
  LeftPane.reset();
  RightPane.reset();
  StripArea.reset();
  DifferenceNotice.reset();
  Diffs.reset();
  CurrentDiff = nullptr;
  Destroy();
  for (auto& module : PaneModule) module.reset();
  for (auto& block : TextBlock) block.reset();
}

const TResponseTable<MyMDIChild>& MyMDIChild::Table() {
  using T = TResponseTable<MyMDIChild>;
  static const T table{
      T::EvCommand(CM_NEXTDIFF, &MyMDIChild::CmNextDiff),
      T::EvCommand(CM_PREVDIFF, &MyMDIChild::CmPrevDiff),
      T::EvCommand(CM_FIRSTDIFF, &MyMDIChild::CmFirstDiff),
      T::EvCommand(CM_LASTDIFF, &MyMDIChild::CmLastDiff),
      T::EvCommandEnable(CM_NEXTDIFF, &MyMDIChild::CeNextDiff),
      T::EvCommandEnable(CM_PREVDIFF, &MyMDIChild::CePrevDiff),
      T::EvCommandEnable(CM_FIRSTDIFF, &MyMDIChild::CeFirstDiff),
      T::EvCommandEnable(CM_LASTDIFF, &MyMDIChild::CeLastDiff),
  };
  return table;
}

bool MyMDIChild::Find(TEventInfo& info) { return Table().Find(this, info) || TMDIChild::Find(info); }

bool MyMDIChild::Create() {
  const bool created = TMDIChild::Create();
  if (HMENU menu = ::GetSystemMenu(HWindow, FALSE)) {
    for (int pos : kTrimmedPositions) RemoveMenu(menu, GetMenuItemID(menu, pos), MF_BYCOMMAND);
  }
  return created;
}

void MyMDIChild::ReportFailedRun() {
  if (Diffs->Succeeded()) return;
  for (int f = 1; f <= 2; ++f) {
    const char* what = Diffs->CouldNotOpen(f) ? "open " : Diffs->CouldNotRead(f) ? "read " : nullptr;
    if (!what) continue;
    const std::string text = "Unable to compare: can't " + (what + FailedName[f - 1]) + ".";
    MessageBox(nullptr, text.c_str(), GetModule()->GetName(), MB_OK | MB_ICONHAND);
  }
  ShowStatusText("");
}

void MyMDIChild::EvSize(UINT sizeType, const TSize& size) {
  TMDIChild::EvSize(sizeType, size);
  ClientHeight = size.cy;
  RightPaneX = (size.cx * 7) / 13;
  PaneWidth = (size.cx * 6) / 13;
  LeftPane->SetWindowPos(nullptr, 0, 0, PaneWidth, size.cy - 1, SWP_NOZORDER);
  RightPane->SetWindowPos(nullptr, RightPaneX, 0, PaneWidth, size.cy - 1, SWP_NOZORDER);
  ReadLineGeometry();
  StripArea->SetWindowPos(nullptr, PaneWidth, 0, RightPaneX - PaneWidth, size.cy, SWP_NOZORDER);
  DifferenceNotice->SetWindowPos(nullptr, PaneWidth, 0, 0, 0, SWP_NOZORDER);
  // The area's window is made after the panes have selected the first
  // difference.
  DescribeForAssistiveTechnology();
  InvalidateStrip();
}

void MyMDIChild::EvMouseMove(UINT, const TPoint&) { ShowStatusText(" "); }

void MyMDIChild::EvSysCommand(UINT cmdType, const TPoint& point) {
  // Exactly SC_RESTORE: the window stays maximised. Values with any of the
  // low four bits set are other requests and go on.
  if (cmdType == SC_RESTORE) return;
  TMDIChild::EvSysCommand(cmdType, point);
}

MyMDIChild::PaneLines MyMDIChild::CurrentLines() const {
  if (!CurrentDiff) return {};
  assert(CurrentIndex < DiffLines.size());
  return DiffLines[CurrentIndex];
}

void MyMDIChild::ReadLineGeometry() {
  const MyEditFile* panes[] = {LeftPane.get(), RightPane.get()};
  for (int k = 0; k < 2; ++k) {
    const TEdit::TLineGeometry g = panes[k]->GetLineGeometry();
    if (g.Pitch <= 0) continue;
    // Both panes show the same font; the left one's pitch is the window's.
    if (k == 0) LineHeight = g.Pitch - 1;
    TextTop[k] = g.FirstLineTop;
  }
}

void MyMDIChild::SelectCurrentDiff() {
  ReadLineGeometry();
  const PaneLines lines = CurrentLines();
  CenterRange(LeftPane.get(), lines.before1, lines.after1);
  CenterRange(RightPane.get(), lines.before2, lines.after2);

  const struct {
    MyEditFile* pane;
    std::int64_t before, after;
  } sides[] = {{LeftPane.get(), lines.before1, lines.after1}, {RightPane.get(), lines.before2, lines.after2}};
  for (const auto& side : sides) {
    if (!side.pane->HWindow) continue;
    // The end first; a line past the text answers -1, which as a 16-bit end
    // runs the selection to the end of the text.
    const LRESULT end = SendToPane(side.pane, EM_LINEINDEX, WPARAM(side.after - 1));
    const LRESULT start = SendToPane(side.pane, EM_LINEINDEX, WPARAM(side.before));
    // CenterRange has placed the view; bringing the caret (at the end of the
    // selection) into view as well would show the bottom of a difference
    // taller than the view instead of its top.
    SendToPane(side.pane, EM_SETSEL, 1, MAKELONG(WORD(start), WORD(end)));
  }
  DescribeForAssistiveTechnology();
  InvalidateStrip();
}

void MyMDIChild::DescribeForAssistiveTechnology() {
  // A run that could not open or read a file found nothing to describe.
  const std::string difference =
      Diffs->Succeeded() ? DescribeDifference(CurrentIndex, CurrentDiff ? DiffLines.size() : 0, CurrentLines())
                         : std::string("Unable to compare.");
  LeftPane->SetAccessibleText(DescribePane(1, LeftPane->GetFileName()).c_str(), difference.c_str());
  RightPane->SetAccessibleText(DescribePane(2, RightPane->GetFileName()).c_str(), difference.c_str());
  StripArea->SetAccessibleText("Connector strip", difference.c_str());
  DifferenceNotice->SetAccessibleText(difference.c_str(), nullptr);
}

void MyMDIChild::CenterRange(MyEditFile* pane, std::int64_t first, std::int64_t after) {
  if (!pane->HWindow) return;
  const int firstVisible = int(SendToPane(pane, EM_GETFIRSTVISIBLELINE));
  const int lineCount = int(SendToPane(pane, EM_GETLINECOUNT));
  std::int64_t delta = CenterRangeDelta(firstVisible, lineCount, ClientHeight, LineHeight, first, after);
  // In steps that fit the message's 16 bits; one message even for 0.
  do {
    const std::int64_t step = std::clamp<std::int64_t>(delta, -kMaxScrollStep, kMaxScrollStep);
    SendToPane(pane, EM_LINESCROLL, 0, MAKELONG(WORD(step), 0));
    delta -= step;
  } while (delta != 0);
}

void MyMDIChild::InvalidateStrip() {
  if (!HWindow) return;
  InvalidateRect(TRect(PaneWidth, 0, RightPaneX, ClientHeight), true);
}

void MyMDIChild::MoveTo(DiffRec* candidate, std::size_t index) {
  if (!candidate) return;
  assert(index < DiffLines.size());
  CurrentDiff = candidate;
  CurrentIndex = index;
  SelectCurrentDiff();
  DifferenceNotice->Announce();
}

void MyMDIChild::CmNextDiff() { MoveTo(Diffs->Next(CurrentDiff), CurrentIndex + 1); }
void MyMDIChild::CmPrevDiff() { MoveTo(Diffs->Prev(CurrentDiff), CurrentIndex - 1); }
void MyMDIChild::CmFirstDiff() { MoveTo(Diffs->First(), 0); }
void MyMDIChild::CmLastDiff() { MoveTo(Diffs->Last(), DiffLines.size() - 1); }
void MyMDIChild::CeNextDiff(TCommandEnabler& ce) { ce.Enable(Diffs->HasNext(CurrentDiff)); }
void MyMDIChild::CePrevDiff(TCommandEnabler& ce) { ce.Enable(Diffs->HasPrev(CurrentDiff)); }
void MyMDIChild::CeFirstDiff(TCommandEnabler& ce) { ce.Enable(Diffs->HasPrev(CurrentDiff)); }
void MyMDIChild::CeLastDiff(TCommandEnabler& ce) { ce.Enable(Diffs->HasNext(CurrentDiff)); }
