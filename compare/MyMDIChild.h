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
// The engine numbers its records, not the files' lines; the two part after
// a form feed and in lines of 254 characters or more. The window therefore
// keeps, next to each record of the list, the record's lines in the two
// files (PaneLines), taken from the run's line maps, and selects, centres
// and draws from those. The list itself is left as the engine made it.
//
// Assistive technology reads each pane as "File 1: NAME" and "File 2: NAME"
// and the strip as a picture named "Connector strip", and each of the three
// is described by the current difference (DiffDescription.h). A notice
// named by the current difference is read out by a screen reader each time
// a command shows another difference.
//
// Out of memory: the constructor and Create throw std::bad_alloc when
// memory runs out for the comparison (the engine's run, the window's
// entries, a pane's text). The constructor then has given back all it took;
// after Create the window is the caller's to delete.
//
// Ownership: the window owns its panes, its strip area and notice, the
// panes' text blocks and module objects, and its TDiff, each through its
// unique_ptr and nothing else. The panes, the area and the notice are also
// the window's children (for their windows and the command route), but
// disowned at once: the child list never deletes them. They go first (the
// panes, then the area and the notice), then the list, then the window
// (Destroy), then the modules, then the text blocks; the destructor and a
// failed constructor both give them back in that order (Release).
// CurrentDiff points into the list (null exactly when it is empty) and
// CurrentIndex is its place in it. The names
// given to the constructor are read only while it runs.
//
// Deletion: a comparison window is deleted one way, by delete on the
// object, whoever holds it last: the Close command (CloseWindow's deferred
// delete), the Close Files command, the opener when Create or the
// constructor throws, or the client's child list when the client goes.
// Copying and moving are deleted; Destroy alone only takes the window and
// leaves the object, its panes and its list as they are.
//
// Arithmetic is on int, and on 64 bits for lines and pixels that follow
// from lines: the 16-bit results wherever 16 bits suffice, the right ones
// beyond (see DiffGeometry.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/TMDIChild.h"
#include "platform/classlib/TResponseTable.h"

class MyEditFile;
class TAccessibleArea;
class TDiff;
class TModule;
struct DiffRec;

class MyMDIChild : public TMDIChild {
 public:
  MyMDIChild(TMDIClient& parent, const char* title, const char* file1, const char* file2);
  ~MyMDIChild() override;
  MyMDIChild(const MyMDIChild&) = delete;
  MyMDIChild& operator=(const MyMDIChild&) = delete;

  bool Create() override;

  // Selects the current difference in every pane whose window exists,
  // centres it in each, describes it for assistive technology and
  // invalidates the strip.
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

  // One record's lines in the panes, in a DiffRec's form: in pane k the
  // difference occupies lines beforek .. afterk - 2 (0-based), and afterk - 1
  // is the first line after it; beforek == afterk - 1 when file k has no
  // lines in it, which then belong at the start of line beforek. A pane
  // that could not load its file still has its side of each band where the
  // file's lines would be.
  struct PaneLines {
    std::int64_t before1 = 0, after1 = 0, before2 = 0, after2 = 0;
    bool operator==(const PaneLines&) const = default;
  };

  // For tests and the strip: what the window keeps.
  const TDiff& GetDiffs() const { return *Diffs; }
  const DiffRec* GetCurrentDiff() const { return CurrentDiff; }
  // One entry per record of GetDiffs(), in list order; records whose lines
  // coincide keep an entry each.
  const std::vector<PaneLines>& GetPaneLines() const { return DiffLines; }
  MyEditFile* GetLeftPane() const { return LeftPane.get(); }
  MyEditFile* GetRightPane() const { return RightPane.get(); }
  // The strip's area as assistive technology sees it, over the strip.
  TAccessibleArea* GetStripArea() const { return StripArea.get(); }
  // The notice of the current difference (of no size, at the strip).
  TAccessibleArea* GetDifferenceNotice() const { return DifferenceNotice.get(); }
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
  // Moves to candidate, the record at place index of the list, and shows
  // it; nothing at all for null.
  void MoveTo(DiffRec* candidate, std::size_t index);
  // The current record's lines; all 0 when there is none.
  PaneLines CurrentLines() const;

  // Takes LineHeight and TextTop from the panes as they draw their lines,
  // once they have windows: the strip and the centring then measure with
  // the panes' own pitch, whatever the font system made of the font.
  void ReadLineGeometry();
  // Names the panes and the strip and describes the current difference
  // in each of them that has a window ("Unable to compare." after a run
  // that could not open or read a file).
  void DescribeForAssistiveTechnology();
  void CenterRange(MyEditFile* pane, std::int64_t first, std::int64_t after);
  // The constructor's work, which Release undoes when it throws.
  void Construct();
  // Gives back the panes, the list, the window and the text memory; what is
  // not there is passed over.
  void Release();
  // The strip's drawing; see ConnectorStrip.cpp.
  void PaintConnectors(TDC& dc);

  // Frees a pane's text block.
  struct TextBlockFree {
    void operator()(void* block) const;
  };

  std::unique_ptr<MyEditFile> LeftPane;
  std::unique_ptr<MyEditFile> RightPane;
  std::unique_ptr<TAccessibleArea> StripArea;
  std::unique_ptr<TAccessibleArea> DifferenceNotice;
  const char* File1Name;
  const char* File2Name;
  std::unique_ptr<TDiff> Diffs;
  int LineHeight = 8;
  // The y of each pane's first visible line's top in the client area, left
  // first: just inside the pane's border (ReadLineGeometry).
  int TextTop[2] = {0, 0};
  int ClientHeight = 0;
  int PaneWidth = 0;
  int RightPaneX = 0;
  DiffRec* CurrentDiff = nullptr;
  std::size_t CurrentIndex = 0;
  std::vector<PaneLines> DiffLines;
  bool PaintFailed = false;
  bool Painting = false;

  // Text memory of the panes, left first: a global block and the module
  // whose instance it is.
  std::unique_ptr<void, TextBlockFree> TextBlock[2];
  std::unique_ptr<TModule> PaneModule[2];
  // The names of the files the run could not open or read, for
  // ReportFailedRun.
  std::string FailedName[2];
};
