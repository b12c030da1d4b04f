/*
 * Shows one HTML file at a time and keeps navigation inside it. ShowContents loads the file and
 * starts a fresh history; clicked links come to FollowLink, which moves the browser only within
 * that file. The buttons drive the browser's own history, and its signals in turn enable the
 * buttons and set the title. file_ is what both loading and link checking compare against, so it
 * must name the loaded file.
 */
#include "platform/widgets/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Room for a manual page of ordinary line length at the desktop's font.
constexpr int kInitialWidth = 680;
constexpr int kInitialHeight = 560;

// The QPointer turns null by itself when the window is deleted on closing, so Current() needs no
// cleanup in a destructor.
QPointer<HelpWindow>& CurrentWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// Going back or forward to a topic shows the topic. QTextBrowser on its own
// puts the view back where the link that led away was clicked, which after
// Forward can be a screen of the contents rather than the topic.
class TopicBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  void backward() override {
    QTextBrowser::backward();
    ShowTopic();
  }
  void forward() override {
    QTextBrowser::forward();
    ShowTopic();
  }

 private:
  void ShowTopic() {
    // Without a fragment the page is the contents, and the scroll position QTextBrowser restored
    // stays.
    QString topic = source().fragment();
    if (!topic.isEmpty()) scrollToAnchor(topic);
  }
};

QToolButton* Button(const QString& text, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(false);
  return button;
}

}  // namespace

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window),
      browser_(new TopicBrowser(this)),
      contents_(Button(tr("&Contents"), this)),
      back_(Button(tr("&Back"), this)),
      forward_(Button(tr("&Forward"), this)) {
  CurrentWindow() = this;
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName("HelpWindow");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  // With links not opened by the browser itself, a click only emits anchorClicked, and FollowLink
  // alone decides whether to navigate.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(browser_->documentTitle().isEmpty() ? tr("Help") : browser_->documentTitle()); });
  connect(contents_, &QToolButton::clicked, this, [this] { ShowContents(file_); });
  // backward and forward are virtual, so these connections reach the TopicBrowser overrides.
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  // The history starts empty and the signals come only once it changes, so the initial state is
  // set by hand.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  resize(kInitialWidth, kInitialHeight);
}

HelpWindow* HelpWindow::Current() { return CurrentWindow(); }

void HelpWindow::ShowContents(const QString& file) {
  QUrl contents = QUrl::fromLocalFile(file);
  // A new file clears the history so that Back cannot return to the file before it. For the same
  // file, a source with a fragment differs from contents, so the jump to the top becomes an
  // ordinary history entry.
  if (file != file_) {
    file_ = file;
    browser_->setSource(contents, QTextDocument::HtmlResource);
    browser_->clearHistory();  // keeps only the entry just made
  } else if (browser_->source() != contents) {
    browser_->setSource(contents, QTextDocument::HtmlResource);
  }
  // The source may already be the contents page but scrolled down, in which case nothing was
  // loaded above.
  browser_->verticalScrollBar()->setValue(0);
  show();
  raise();
  activateWindow();
}

void HelpWindow::FollowLink(const QUrl& link) {
  QUrl target = browser_->source().resolved(link);
  if (!target.isLocalFile()) return;
  // A link "#b" in a.html resolves to a.html#b; toLocalFile drops the fragment, so links to topics
  // of the same file pass.
  if (QFileInfo(target.toLocalFile()) != QFileInfo(file_)) return;
  browser_->setSource(target, QTextDocument::HtmlResource);
}
