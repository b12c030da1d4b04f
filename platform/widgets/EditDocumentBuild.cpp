#include "platform/widgets/EditDocumentBuild.h"

#include <cassert>
#include <system_error>

#include <QTextDocument>
#include <QThread>

namespace {

std::unique_ptr<QTextDocument> BuildDocument(const QString& text, QThread* owner) {
  auto doc = std::make_unique<QTextDocument>();
  doc->setUndoRedoEnabled(false);
  doc->setPlainText(text);
  // From here on the document is the owner's; this thread lets go of it.
  doc->moveToThread(owner);
  return doc;
}

}  // namespace

EditDocumentBuild::EditDocumentBuild(QString text, QThread* owner) {
  assert(owner == QThread::currentThread());
  auto task = [text = std::move(text), owner] { return BuildDocument(text, owner); };
  try {
    result_ = std::async(std::launch::async, task);
  } catch (const std::system_error&) {
    // No thread to be had (a limit on threads or on address space): the
    // owner builds the document itself when it takes it.
    result_ = std::async(std::launch::deferred, std::move(task));
  }
}

EditDocumentBuild::~EditDocumentBuild() {
  if (result_.valid()) result_.wait();
}

std::unique_ptr<QTextDocument> EditDocumentBuild::Take() {
  assert(result_.valid());
  return result_.get();
}
