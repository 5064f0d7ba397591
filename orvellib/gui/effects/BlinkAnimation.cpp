/*
 * Builds the colour blinks that owners such as the tab bar run: startBlinkAnimation creates an
 * animation parented to its owner and starts it at once, and endBlinkAnimation later tears it down
 * through the owner's guarded pointer.
 */
#include "orvellib/gui/effects/BlinkAnimation.h"

#include <QVariantAnimation>

namespace Orvel::GUI {
namespace {

constexpr int blinkDurationMs = 800;
constexpr int blinkCount = 3;

}  // namespace

QVariantAnimation* startBlinkAnimation(QObject* owner, const QColor& from, const QColor& to)
{
    auto* animation = new QVariantAnimation(owner);
    animation->setDuration(blinkDurationMs);
    animation->setLoopCount(blinkCount);
    animation->setStartValue(from);
    // Each 800 ms loop runs from the start colour to the other at its midpoint and back, so each
    // of the three loops ends on the colour it began with.
    animation->setKeyValueAt(0.5, to);
    animation->setEndValue(from);
    animation->start();
    return animation;
}

QVariantAnimation* endBlinkAnimation(QObject* owner, QPointer<QVariantAnimation>& animation)
{
    QVariantAnimation* ended = animation;
    // Disconnecting first means a signal the animation emits before its deferred deletion no
    // longer reaches the owner.
    QObject::disconnect(ended, nullptr, owner, nullptr);
    ended->deleteLater();
    animation = nullptr;
    return ended;
}

}  // namespace Orvel::GUI
