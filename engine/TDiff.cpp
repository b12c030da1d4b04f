/*
 * Runs a comparison during construction and keeps its differences in a doubly linked list. Both
 * constructors lead to Run, which hands this object to run_comparison and then copies the outcome
 * flags from the shared comparison_run, so that later queries need only the object. Add links
 * records in the order they arrive.
 */
#include "engine/TDiff.h"

#include <cassert>
#include <new>

#include "engine/ComparisonRun.h"
#include "engine/EngineMessages.h"
#include "engine/RunOptions.h"

namespace {

RunOptions options_for(TDiff::OpenMode mode) {
  RunOptions options;
  options.mode = mode;
  return options;
}

}  // namespace

TDiff::TDiff(const char* name1, const char* name2, OpenMode mode)
    : TDiff(name1, name2, options_for(mode)) {}

TDiff::TDiff(const char* name1, const char* name2, const RunOptions& options) {
  Run(name1, name2, options);
}

void TDiff::Run(const char* name1, const char* name2, const RunOptions& options) {
  succeeded = run_comparison(name1, name2, this, options);
  // File 2's flag moves from [2] there to [1] here.
  open_failed[0] = comparison_run.open_failed[1];
  open_failed[1] = comparison_run.open_failed[2];
  read_failed[0] = comparison_run.read_failed[1];
  read_failed[1] = comparison_run.read_failed[2];
  out_of_memory = comparison_run.out_of_memory;
  // Records found before memory ran out are still linked; the assert below wants none after a
  // failure.
  if (out_of_memory) DeleteRecords();
  assert(succeeded || !head);
}

TDiff::~TDiff() { DeleteRecords(); }

void TDiff::DeleteRecords() {
  for (DiffRec* rec = head; rec;) {
    // Read before the delete, which takes rec's links with it.
    DiffRec* next = rec->next;
    delete rec;
    rec = next;
  }
  head = tail = nullptr;
}

void TDiff::Add(Position before1, Position before2, Position after1, Position after2) {
  DiffRec* rec = new (std::nothrow) DiffRec;
  // Nothing is linked yet, so leaving here keeps the list as it was.
  if (!rec) report_out_of_memory();
  rec->before1 = before1;
  rec->before2 = before2;
  rec->after1 = after1;
  rec->after2 = after2;
  rec->prev = tail;
  rec->next = nullptr;
  // Records arrive in file order: each block starts where the last ended.
  assert(!tail || (tail->after1 <= before1 + 1 && tail->after2 <= before2 + 1));
  if (tail) tail->next = rec;
  tail = rec;
  if (!head) head = rec;
  assert(head->prev == nullptr && tail->next == nullptr);
}

void TDiff::GetRange(Position& b1, Position& a1, Position& b2, Position& a2, const DiffRec* rec) const {
  if (!rec) {
    b1 = a1 = b2 = a2 = 0;
    return;
  }
  b1 = rec->before1;
  a1 = rec->after1;
  b2 = rec->before2;
  a2 = rec->after2;
}

bool TDiff::CouldNotOpen(int f) const {
  assert(f == 1 || f == 2);
  // With asserts compiled out, f = 0 gives false instead of reading open_failed[-1].
  return (f == 1 || f == 2) && open_failed[f - 1];
}

bool TDiff::CouldNotRead(int f) const {
  assert(f == 1 || f == 2);
  return (f == 1 || f == 2) && read_failed[f - 1];
}

void add_difference(TDiff* diff, Position before1, Position before2, Position after1, Position after2) {
  diff->Add(before1, before2, after1, after2);
}
