// The busy progress-bar registry and its animation timer.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include <QApplication>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvel::Style;

namespace {

// A progress bar that counts its paint events.
class CountingBar : public QProgressBar {
public:
    // Counts paintEvent calls; settle resets it so that only repaints caused by ticks are counted.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QProgressBar::paintEvent(event);
    }
};

class ProgressAnimation : public ::testing::Test {
protected:
    // Each test starts with the Classic level at scale 1 installed, and keeps its OrvelStyle for
    // the registry and timer queries.
    void SetUp() override { style = installLevel(Level::Classic, 1.0); }

    // One tick of the animation timer, delivered as the timer would.
    bool tick()
    {
        // The event carries the style's current animation timer id and is sent synchronously.
        // processEvents then delivers any repaints the tick requested. The return value is whether
        // the event came back accepted.
        QTimerEvent event(style->animationTimerId());
        QApplication::sendEvent(style, &event);
        QApplication::processEvents();
        return event.isAccepted();
    }

    // Lets the window finish showing, then forgets the paints it took.
    static void settle(CountingBar& first, CountingBar& second)
    {
        // Bounded to 100 passes so that a bar that never paints cannot hang the test. The extra
        // pass then flushes paints that are still queued before both counters are cleared.
        for (int i = 0; i < 100 && (first.paints == 0 || second.paints == 0); ++i)
            QApplication::processEvents();
        QApplication::processEvents();
        first.paints = 0;
        second.paints = 0;
    }

    OrvelStyle* style = nullptr;
};

TEST_F(ProgressAnimation, OneTimerServesAllShownBars)
{
    QProgressBar first;
    QProgressBar second;
    first.show();
    second.show();
    // Each shown bar is listed, and both share one timer, whose id is nonzero while any bar is
    // listed.
    EXPECT_EQ(style->listedProgressBarCount(), 2);
    const int timer = style->animationTimerId();
    EXPECT_NE(timer, 0);

    first.hide();
    EXPECT_EQ(style->listedProgressBarCount(), 1);
    // Hiding one of two bars leaves the same timer running.
    EXPECT_EQ(style->animationTimerId(), timer);

    second.hide();
    EXPECT_EQ(style->listedProgressBarCount(), 0);
    // Hiding the last bar stops the timer, and its id reads 0.
    EXPECT_EQ(style->animationTimerId(), 0);
}

TEST_F(ProgressAnimation, OneHideRemovesEveryEntryOfABar)
{
    QProgressBar bar;
    bar.show();
    // A second show event for an already listed bar adds a duplicate entry, so the count is 2 for
    // one bar.
    QShowEvent again;
    QApplication::sendEvent(&bar, &again);
    EXPECT_EQ(style->listedProgressBarCount(), 2);
    bar.hide();
    EXPECT_EQ(style->listedProgressBarCount(), 0);
    EXPECT_EQ(style->animationTimerId(), 0);
}

TEST_F(ProgressAnimation, OnlyBusyBarsAreRepaintedAndTheTickIsIgnored)
{
    QWidget window;
    auto* busy = new CountingBar;
    // Range 0–0 makes the bar busy; the 0–100 bar is determinate and must not repaint on ticks.
    busy->setRange(0, 0);
    auto* determinate = new CountingBar;
    determinate->setRange(0, 100);
    busy->setParent(&window);
    determinate->setParent(&window);
    // Places the second bar below the first so that both become visible and paint during settle.
    determinate->move(0, 40);
    window.show();
    settle(*busy, *determinate);

    // Both ticks come back not accepted; only the busy bar repaints, and ticks remove neither bar
    // from the list.
    EXPECT_FALSE(tick());
    EXPECT_FALSE(tick());
    EXPECT_GT(busy->paints, 0);
    EXPECT_EQ(determinate->paints, 0);
    EXPECT_EQ(style->listedProgressBarCount(), 2);
}

TEST_F(ProgressAnimation, AnUnpolishedBarStaysListedUntilHidden)
{
    QProgressBar bar;
    bar.show();
    // Unpolishing does not drop the shown bar: a tick afterwards still finds it listed. Only the
    // hide removes it.
    style->unpolish(&bar);
    tick();
    EXPECT_EQ(style->listedProgressBarCount(), 1);

    bar.hide();
    tick();
    EXPECT_EQ(style->listedProgressBarCount(), 0);
    EXPECT_EQ(style->animationTimerId(), 0);
}

TEST_F(ProgressAnimation, ADeletedUnpolishedBarIsNeverTouchedAgain)
{
    auto bar = std::make_unique<QProgressBar>();
    bar->setRange(0, 0);
    bar->show();
    style->unpolish(bar.get());
    // The deleted bar's entry stays until the next tick, which drops it and stops the timer
    // because no bar is left.
    bar.reset();
    EXPECT_EQ(style->listedProgressBarCount(), 1);
    tick();
    EXPECT_EQ(style->listedProgressBarCount(), 0);
    EXPECT_EQ(style->animationTimerId(), 0);
}

TEST_F(ProgressAnimation, BarsDeletedWithTheirParentLeaveTheList)
{
    auto window = std::make_unique<QWidget>();
    auto* bar = new QProgressBar(window.get());
    bar->setRange(0, 0);
    window->show();
    EXPECT_EQ(style->listedProgressBarCount(), 1);
    // Deleting the window deletes its child bar; the following tick removes the entry.
    window.reset();
    tick();
    EXPECT_EQ(style->listedProgressBarCount(), 0);
}

// The step counts the frames since the first bar was shown, so a busy block
// starts again from the beginning of its bar when the animation restarts.
TEST_F(ProgressAnimation, StepStartsAgainWithTheAnimation)
{
    // Sets the step far ahead so that a restart can be told apart from a continuing count.
    style->setAnimationStepForTesting(1000);
    QProgressBar bar;
    bar.setRange(0, 0);
    bar.show();
    tick();
    EXPECT_LT(style->animationStep(), 1000);
    style->setAnimationStepForTesting(1000);
    // Hiding the only bar ends the animation and showing it starts a new one, so the step falls
    // back below 1000.
    bar.hide();
    bar.show();
    tick();
    EXPECT_LT(style->animationStep(), 1000);
}

}  // namespace
