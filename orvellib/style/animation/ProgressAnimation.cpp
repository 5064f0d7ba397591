/*
 * Keeps the list of shown progress bars and runs a single coarse 40 ms timer on the owner object
 * while that list is non-empty. barShown starts the timer and a clock. Each tick sets the step
 * from the elapsed time, drops deleted or hidden bars and repaints the busy ones. Both objectGone
 * and tick stop the timer once the list is empty.
 */
#include "orvellib/style/animation/ProgressAnimation.h"

#include <QObject>
#include <QProgressBar>

#include <algorithm>
#include <limits>

namespace Orvel::Style {
namespace {

constexpr int frameMilliseconds = 40;

}  // namespace

ProgressAnimation::ProgressAnimation(QObject* owner)
    : owner_(owner)
{
}

ProgressAnimation::~ProgressAnimation()
{
    if (timerId_ != 0)
        owner_->killTimer(timerId_);
}

void ProgressAnimation::barShown(QProgressBar* bar)
{
    bars_.append(bar);
    // Only the first entry starts the timer; a bar shown twice is listed twice until objectGone
    // removes both entries.
    if (bars_.size() == 1 && timerId_ == 0) {
        clock_.start();
        timerId_ = owner_->startTimer(frameMilliseconds, Qt::CoarseTimer);
    }
}

void ProgressAnimation::objectGone(const QObject* object)
{
    if (bars_.isEmpty())
        return;
    bars_.erase(std::remove_if(bars_.begin(), bars_.end(),
                               [object](const QPointer<QWidget>& bar) { return bar.data() == object; }),
                bars_.end());
    stopTimerWhenEmpty();
}

void ProgressAnimation::prune()
{
    bars_.erase(std::remove_if(bars_.begin(), bars_.end(),
                               [](const QPointer<QWidget>& bar) { return bar.isNull() || !bar->isVisible(); }),
                bars_.end());
}

void ProgressAnimation::stopTimerWhenEmpty()
{
    if (!bars_.isEmpty() || timerId_ == 0)
        return;
    owner_->killTimer(timerId_);
    timerId_ = 0;
}

bool ProgressAnimation::tick(int timerId)
{
    if (timerId == 0 || timerId != timerId_)
        return false;
    const qint64 frames = clock_.isValid() ? clock_.elapsed() / frameMilliseconds : 0;
    // The step counts whole frames since the timer started, clamped to int; for example, 1000 ms
    // elapsed gives step 25.
    step_ = int(std::clamp<qint64>(frames, 0, std::numeric_limits<int>::max()));
    prune();
    for (const QPointer<QWidget>& entry : qAsConst(bars_)) {
        const auto* bar = qobject_cast<QProgressBar*>(entry.data());
        if (bar && bar->minimum() == 0 && bar->maximum() == 0)
            entry->update();
    }
    stopTimerWhenEmpty();
    return true;
}

}  // namespace Orvel::Style
