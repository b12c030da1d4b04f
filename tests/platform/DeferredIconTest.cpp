// Standard icons that are made when first used: nothing is made before
// then, and afterwards the icon is the style's own in every respect.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaEnum>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>

#include "platform/widgets/DeferredIcon.h"
#include "platform/widgets/SharedTitleBarIconStyle.h"

namespace {

TEST(DeferredIcon, MakesOnFirstUseOnlyAndThenIsTheMadeIcon) {
  const QIcon real = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
  ASSERT_FALSE(real.isNull());
  int made = 0;
  const auto make = [&] {
    ++made;
    return real;
  };
  QIcon promised = DeferredIcon(make, true);
  QIcon unknown = DeferredIcon(make);
  EXPECT_FALSE(promised.isNull());
  EXPECT_EQ(made, 0) << "a promise of not null is kept without making";
  EXPECT_FALSE(unknown.isNull());
  EXPECT_EQ(made, 1) << "without the promise, asking makes the icon";

  for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(20, 20)}) {
    for (const qreal dpr : {1.0, 2.0}) {
      EXPECT_EQ(promised.pixmap(size, dpr).toImage(), real.pixmap(size, dpr).toImage()) << size.width() << " " << dpr;
      EXPECT_EQ(promised.pixmap(size, dpr).devicePixelRatio(), real.pixmap(size, dpr).devicePixelRatio());
    }
    EXPECT_EQ(promised.actualSize(size), real.actualSize(size));
  }
  EXPECT_EQ(promised.availableSizes(), real.availableSizes());
  QImage drawn(24, 24, QImage::Format_ARGB32), expected(24, 24, QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  expected.fill(Qt::transparent);
  {
    QPainter p(&drawn);
    promised.paint(&p, QRect(2, 2, 20, 20));
    QPainter q(&expected);
    real.paint(&q, QRect(2, 2, 20, 20));
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(made, 2) << "once per icon, whatever was asked after";
}

// The style promises that none of its standard icons is null: for each kind,
// the icon the style would have made is not null, and draws the same.
TEST(DeferredIcon, EveryStandardIconOfTheStyleIsMadeAsTheStyleMakesIt) {
  auto* style = dynamic_cast<SharedTitleBarIconStyle*>(QApplication::style());
  if (!style) {
    InstallSharedTitleBarIconStyle();
    style = dynamic_cast<SharedTitleBarIconStyle*>(QApplication::style());
  }
  ASSERT_NE(style, nullptr);
  const QMetaEnum kinds = QMetaEnum::fromType<QStyle::StandardPixmap>();
  for (int i = 0; i < kinds.keyCount(); ++i) {
    const auto sp = QStyle::StandardPixmap(kinds.value(i));
    if (sp == QStyle::SP_CustomBase) continue;
    const char* kind = kinds.key(i);
    const QIcon made = style->baseStyle()->standardIcon(sp);
    if (made.isNull() && style->standardIcon(sp).isNull()) continue;  // a kind the style has no icon for
    const QIcon handed = style->standardIcon(sp);
    EXPECT_EQ(handed.isNull(), made.isNull()) << "kind " << kind;
    EXPECT_EQ(handed.pixmap(16, 16).toImage(), made.pixmap(16, 16).toImage()) << "kind " << kind;
  }
}

}  // namespace
