#pragma once

#include <QColor>

class QObject;
class QVariantAnimation;

namespace Orvel::GUI {

// A running colour animation that goes from one colour to another and back a
// few times, owned by owner. It emits finished at its end; the caller
// connects it and deletes it then.
QVariantAnimation* startBlinkAnimation(QObject* owner, const QColor& from, const QColor& to);

}  // namespace Orvel::GUI
