#include "platform/widgets/DeferredIcon.h"

#include <optional>
#include <utility>

#include <QIconEngine>
#include <QPainter>

namespace {

// Stands for the made icon. Every question goes to the made icon's own
// engine, through the calls of QIcon that pass sizes on unchanged (a
// device pixel ratio of 1), so that the outer QIcon's scaling for the
// screen is applied once, as it would be to the made icon itself.
class DeferredEngine : public QIconEngine {
 public:
  DeferredEngine(std::function<QIcon()> make, bool notNull) : make_(std::move(make)), notNull_(notNull) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rect comes aligned to the made icon's size already.
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // What the made engine would give for size, in the same pixels.
    return Made().pixmap(size, 1.0, mode, state).size();
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Made().availableSizes(mode, state);
  }
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
    Made().addPixmap(pixmap, mode, state);
  }
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Made().addFile(fileName, size, mode, state);
  }
  QString iconName() override { return Made().name(); }
  bool isNull() override { return notNull_ && !made_ ? false : Made().isNull(); }
  QString key() const override { return QStringLiteral("DeferredEngine"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredEngine(make_, notNull_);
    copy->made_ = made_;
    return copy;
  }

 private:
  QIcon& Made() {
    if (!made_) made_ = make_ ? make_() : QIcon();
    return *made_;
  }

  std::function<QIcon()> make_;
  bool notNull_;
  std::optional<QIcon> made_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make, bool notNull) {
  return QIcon(new DeferredEngine(std::move(make), notNull));
}
