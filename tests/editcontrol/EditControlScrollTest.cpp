#include <functional>

#include <QScrollBar>
#include <QWheelEvent>

#include "tests/editcontrol/EditControlFixture.h"

namespace {

using EditControlScroll = EditControlFixture;

// Every way the view can move reports the new first line afterwards; the
// scroll bar's ways (and the wheel, which moves the scroll bar) also report
// their action.
TEST_F(EditControlScroll, EveryKindOfScrollIsReported) {
  struct Case {
    const char* how;
    std::function<void()> scroll;
    int action;  // the ScrollBarAction code, or -1 for none
  };
  QScrollBar* bar = edit_.verticalScrollBar();
  const Case cases[] = {
      {"arrow", [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, SB_LINEDOWN},
      {"shaft", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }, SB_PAGEDOWN},
      {"thumb drag",
       [&] {
         // The slider must be held down for a position change to count as a drag and emit
         // sliderMoved.
         bar->setSliderDown(true);
         bar->setSliderPosition(20);
         bar->setSliderDown(false);
       },
       SB_THUMBTRACK},
      {"wheel",
       [&] {
         const QPointF at(10, 10);
         // An angle delta of -120 is one wheel notch towards the user, which scrolls down.
         QWheelEvent wheel(at, edit_.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(edit_.viewport(), &wheel);
       },
       SB_THUMBTRACK},
      {"caret key",
       [&] {
         edit_.setFocus();
         for (int i = 0; i < kRows; ++i) QTest::keyClick(&edit_, Qt::Key_Down);
       },
       -1},
      {"page key",
       [&] {
         edit_.setFocus();
         QTest::keyClick(&edit_, Qt::Key_PageDown);
       },
       -1},
      {"selection far down",
       [&] { Send(EM_SETSEL, 0, MAKELONG(WORD(Send(EM_LINEINDEX, 60)), WORD(Send(EM_LINEINDEX, 61)))); },
       -1},
      {"line scroll", [&] { Send(EM_LINESCROLL, 0, MAKELONG(5, 0)); }, -1},
  };

  for (const Case& c : cases) {
    edit_.SetFileBytes(Numbered(100));
    ASSERT_EQ(edit_.FirstVisibleLine(), 0) << c.how;
    std::vector<int> actions, reported;
    // Connected only after the reload, so that signals from loading the text are not recorded.
    auto a = QObject::connect(&edit_, &EditControl::ScrollBarAction,
                              [&](int code) { actions.push_back(code); });
    auto r = QObject::connect(&edit_, &EditControl::FirstVisibleLineChanged,
                              [&](int line) { reported.push_back(line); });
    c.scroll();
    // The lambdas hold references to this iteration's vectors, so they must not outlive it.
    QObject::disconnect(a);
    QObject::disconnect(r);

    EXPECT_NE(edit_.FirstVisibleLine(), 0) << c.how << " did not scroll";
    ASSERT_FALSE(reported.empty()) << c.how;
    // One scroll may report several lines on its way; only the last must match where the view came
    // to rest.
    EXPECT_EQ(reported.back(), edit_.FirstVisibleLine()) << c.how;
    if (c.action < 0) {
      EXPECT_TRUE(actions.empty()) << c.how;
    } else {
      ASSERT_FALSE(actions.empty()) << c.how;
      EXPECT_EQ(actions.front(), c.action) << c.how;
    }
  }
}

}  // namespace
