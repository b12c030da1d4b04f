// The comparison window: one comparison of two files, shown as two file
// panes side by side with the connector strip between them.
//
// Construction runs the whole comparison (a TDiff for the two names) and
// makes the first difference current; no window exists yet. Create makes the
// window and the panes (which load their files and select the current
// difference), trims the system menu to Close and Next, and lays the panes
// out on the first size event: each pane (client width * 6) / 13 wide, the
// left at x 0 and the right at (client width * 7) / 13, both one pixel less
// high than the client area; the strip is the gap between them.
//
// Ownership: the window owns its panes, their text blocks and module
// objects, and its TDiff; CurrentDiff points into that list (null exactly
// when the list is empty). The names given to the constructor are read only
// while it runs.
//
// Arithmetic is on int: the 16-bit results wherever 16 bits suffice, the
// right ones beyond (see DiffGeometry.h).
#pragma once

#include <string>

#include "platform/TMDIChild.h"
#include "platform/TResponseTable.h"

class MyEditFile;
class TDiff;
class TModule;
struct DiffRec;

class MyMDIChild : public TMDIChild {
 public:
  MyMDIChild(TMDIClient& parent, const char* title, const char* file1, const char* file2);
  ~MyMDIChild() override;

  bool Create() override;

  // Selects the current difference in every pane whose window exists,
  // centres it in each and invalidates the strip.
  void SelectCurrentDiff();
  // Marks the strip for repainting, its background erased first.
  void InvalidateStrip();

  // After creation, for a run that could not open or read a file: one
  // message box per such file, file 1's first ("Unable to compare: can't
  // open %s." or "Unable to compare: can't read %s.", hand icon, caption
  // "Mivra"), and the status text blanked. Nothing for a run that
  // succeeded.
  void ReportFailedRun();

  bool Find(TEventInfo& info) override;

  // For tests and the strip: what the window keeps.
  const TDiff& GetDiffs() const { return *Diffs; }
  const DiffRec* GetCurrentDiff() const { return CurrentDiff; }
  MyEditFile* GetLeftPane() const { return LeftPane; }
  MyEditFile* GetRightPane() const { return RightPane; }
  int GetLineHeight() const { return LineHeight; }
  int GetPaneWidth() const { return PaneWidth; }
  int GetRightPaneX() const { return RightPaneX; }
  bool HasPaintFailed() const { return PaintFailed; }

 protected:
  void EvSize(UINT sizeType, const TSize& size) override;
  void EvMouseMove(UINT modKeys, const TPoint& point) override;
  void EvSysCommand(UINT cmdType, const TPoint& point) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  static const TResponseTable<MyMDIChild>& Table();

  void CmNextDiff();
  void CmPrevDiff();
  void CmFirstDiff();
  void CmLastDiff();
  void CeNextDiff(TCommandEnabler& ce);
  void CePrevDiff(TCommandEnabler& ce);
  void CeFirstDiff(TCommandEnabler& ce);
  void CeLastDiff(TCommandEnabler& ce);
  // Moves to candidate and shows it; nothing at all for null.
  void MoveTo(DiffRec* candidate);

  void CenterRange(MyEditFile* pane, int first, int after);
  // The strip's drawing; see ConnectorStrip.cpp.
  void PaintConnectors(TDC& dc);

  MyEditFile* LeftPane = nullptr;
  MyEditFile* RightPane = nullptr;
  const char* File1Name;
  const char* File2Name;
  TDiff* Diffs = nullptr;
  int LineHeight = 8;
  int ClientHeight = 0;
  int PaneWidth = 0;
  int RightPaneX = 0;
  DiffRec* CurrentDiff = nullptr;
  bool PaintFailed = false;
  bool Painting = false;

  // Text memory of the panes, left first: a global block and the module
  // whose instance it is.
  HGLOBAL TextBlock[2] = {nullptr, nullptr};
  TModule* PaneModule[2] = {nullptr, nullptr};
  // The names of the files the run could not open or read, for
  // ReportFailedRun.
  std::string FailedName[2];
};
