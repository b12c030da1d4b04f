// The text document of an edit control, built on a thread of its own.
//
// Filling a QTextDocument with a file's text, one block per line, costs far
// more than anything else an edit control does with it, and Qt gives no
// cheaper way; two controls filled one after the other on the GUI thread pay
// it twice. QTextDocument is reentrant, so the build makes its document on a
// thread of its own, without a parent and without a layout, fills it there
// (setPlainText) and, before letting go of it, moves it to the owner's thread,
// where Take hands it over. Layout, font and view are left to the owner.
//
// Threads: the building thread touches only its own document and its own
// copy of the text. Construction, Take and destruction belong to the owner's
// thread. When no thread can be started, the document is built by Take, on
// the owner's thread.
//
// Lifetime: a build is waited for by Take and by the destructor; a build
// that was never taken is discarded with its document (or its failure), so
// nothing is left running or allocated.
#pragma once

#include <future>
#include <memory>

#include <QString>

class QTextDocument;
class QThread;

class EditDocumentBuild {
 public:
  // Starts building the document of text, for owner, at once. owner is the
  // calling thread.
  EditDocumentBuild(QString text, QThread* owner);
  // Waits for the build, if it was not taken, and discards its result.
  ~EditDocumentBuild();

  EditDocumentBuild(EditDocumentBuild&&) noexcept = default;
  EditDocumentBuild& operator=(EditDocumentBuild&&) = delete;

  // Waits for the document and hands it over: one block per line of text, the
  // caller's to own, living in owner's thread, with no parent, no layout and
  // the undo history off. Rethrows what the build threw (std::bad_alloc when
  // the text did not fit in memory). Once only.
  std::unique_ptr<QTextDocument> Take();

 private:
  std::future<std::unique_ptr<QTextDocument>> result_;
};
