#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>

class QObject;
class QProgressBar;
class QWidget;

namespace Orvel::Style {

// The progress bars a style has seen shown, and the one 40 ms timer that
// animates the busy ones (minimum and maximum both 0). The timer belongs to
// the owner object, whose timerEvent hands its ticks to tick().
//
// Entries are guarded pointers: a bar deleted or hidden without a Hide or
// Destroy reaching the style (it was unpolished, or died with its parent) is
// pruned on the next tick instead of being repainted.
class ProgressAnimation {
public:
    explicit ProgressAnimation(QObject* owner);
    ~ProgressAnimation();
    ProgressAnimation(const ProgressAnimation&) = delete;
    ProgressAnimation& operator=(const ProgressAnimation&) = delete;

    // A bar was shown: it is listed (again); the first entry starts the timer.
    void barShown(QProgressBar* bar);
    // A watched object was hidden or destroyed: all its entries go; an empty
    // list stops the timer.
    void objectGone(const QObject* object);
    // Whether timerId is the animation timer; if so, advances the step and
    // repaints the busy bars.
    bool tick(int timerId);

    int step() const { return step_; }
    void setStep(int step) { step_ = step; }
    int timerId() const { return timerId_; }
    int count() const { return int(bars_.size()); }

private:
    void prune();
    void stopTimerWhenEmpty();

    QObject* owner_;
    // Kept as widgets: a bar reports Destroy from QWidget's destructor, when it
    // is no longer a QProgressBar.
    QList<QPointer<QWidget>> bars_;
    int timerId_ = 0;
    QElapsedTimer clock_;
    int step_ = 0;
};

}  // namespace Orvel::Style
