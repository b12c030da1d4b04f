// The list of differences of one comparison.
#pragma once

#include "engine/DiffRec.h"
#include "engine/OpenMode.h"

struct RunOptions;

// Constructing a TDiff runs the whole comparison of two files synchronously
// (see run_comparison) and fills the list; afterwards it is read-only. The
// list owns its records; pointers to them stay valid for the list's lifetime.
//
// Invariants: head is null exactly when tail is null; head->prev and
// tail->next are null; following next from head visits every record once and
// ends at tail; positions increase along the list in both files.
//
// Not copyable: the records belong to exactly one list.
//
// The list and the run need each other, and their sources include each
// other's headers: the constructor runs the comparison (TDiff.cpp calls
// run_comparison, ComparisonRun.h), and the run's finder appends every
// record it finds to this very list (DiffFinder.cpp calls add_difference).
// A comparison is made by constructing its list; the headers themselves
// stay apart (this one knows the run's options by a declaration).
class TDiff {
 public:
  // Which kinds of file a run may open (engine/OpenMode.h).
  using OpenMode = ::OpenMode;

  // Compares the files name1 and name2 (NUL-terminated, any length). The
  // engine's messages go to standard output.
  TDiff(const char* name1, const char* name2,
        OpenMode mode = OpenMode::RegularFilesOnly);
  // The same with the run's options given in full.
  TDiff(const char* name1, const char* name2, const RunOptions& options);
  ~TDiff();
  TDiff(const TDiff&) = delete;
  TDiff& operator=(const TDiff&) = delete;

  // Appends a record. Note the argument order: both positions before the
  // blocks first, then both after them. Throws std::bad_alloc, the list
  // unchanged, when no memory is left for the record (within a run, the run
  // takes it: see RanOutOfMemory).
  void Add(Position before1, Position before2, Position after1, Position after2);

  // Queries. A record argument is null or a record of this list; null gives
  // null, false, or four zeros.
  DiffRec* First() const { return head; }
  DiffRec* Last() const { return tail; }
  DiffRec* Next(const DiffRec* rec) const { return rec ? rec->next : nullptr; }
  DiffRec* Prev(const DiffRec* rec) const { return rec ? rec->prev : nullptr; }
  bool HasNext(const DiffRec* rec) const { return rec && rec->next; }
  bool HasPrev(const DiffRec* rec) const { return rec && rec->prev; }
  // Writes the record's before1, after1, before2, after2, in this order.
  void GetRange(Position& b1, Position& a1, Position& b2, Position& a2, const DiffRec* rec) const;

  // True when both files were opened, read and compared. A failed run
  // leaves the list empty, so an empty list means "identical" only when
  // this is true.
  bool Succeeded() const { return succeeded; }
  // True when file f (1 or 2) could not be opened.
  bool CouldNotOpen(int f) const;
  // True when file f (1 or 2) was opened and reading it failed.
  bool CouldNotRead(int f) const;
  // True when the run ran out of memory: it failed, and the records it had
  // found are gone with the rest of what it took.
  bool RanOutOfMemory() const { return out_of_memory; }

 private:
  void Run(const char* name1, const char* name2, const RunOptions& options);
  void DeleteRecords();

  DiffRec* head = nullptr;
  DiffRec* tail = nullptr;
  bool succeeded = false;
  bool open_failed[2] = {false, false};
  bool read_failed[2] = {false, false};
  bool out_of_memory = false;
};

// The engine's one way of handing a difference to the list: calls
// diff->Add with the same four values in the same order.
void add_difference(TDiff* diff, Position before1, Position before2, Position after1, Position after2);
