#pragma once

#include <QColor>
#include <QPointer>
#include <QVariantAnimation>

namespace Orvel::GUI {

// A running colour animation that goes from one colour to another and back a
// few times, owned by owner. It emits finished at its end; the caller
// connects it and deletes it then.
QVariantAnimation* startBlinkAnimation(QObject* owner, const QColor& from, const QColor& to);

// Ends the owner's blink: disconnects the animation from the owner, deletes it
// later and clears the owner's pointer. Returns the animation that ended, for
// the owner to compare with the signal's sender.
QVariantAnimation* endBlinkAnimation(QObject* owner, QPointer<QVariantAnimation>& animation);

}  // namespace Orvel::GUI
