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
    animation->setKeyValueAt(0.5, to);
    animation->setEndValue(from);
    animation->start();
    return animation;
}

}  // namespace Orvel::GUI
