// The style's event filter and timer: the progress-bar registry with its busy
// animation, and the drag-to-step mode of spin boxes.
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/animation/ProgressAnimation.h"
#include "orvellib/style/polish/SpinBoxDragMode.h"

#include <QEvent>
#include <QProgressBar>
#include <QTimerEvent>

namespace Orvel::Style {

bool OrvelStyle::eventFilter(QObject* watched, QEvent* event)
{
    // Hide and Destroy remove any watched object from the progress registry, while Show registers
    // only progress bars; all three return false so the widget still gets them, and every other
    // event may be consumed by the spin-box drag mode.
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::Destroy:
        progress_->objectGone(watched);
        return false;
    case QEvent::Show:
        if (auto* bar = qobject_cast<QProgressBar*>(watched))
            progress_->barShown(bar);
        return false;
    default:
        return handleSpinBoxDragEvent(watched, event);
    }
}

void OrvelStyle::timerEvent(QTimerEvent* event)
{
    // Every timer event's id is handed to the progress animation, then the event is marked
    // unaccepted.
    progress_->tick(event->timerId());
    event->ignore();
}

int OrvelStyle::animationStep() const
{
    return progress_->step();
}

int OrvelStyle::animationTimerId() const
{
    return progress_->timerId();
}

int OrvelStyle::listedProgressBarCount() const
{
    return progress_->count();
}

void OrvelStyle::setAnimationStepForTesting(int step)
{
    progress_->setStep(step);
}

}  // namespace Orvel::Style
