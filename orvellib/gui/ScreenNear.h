#pragma once

#include <QPoint>

class QScreen;

namespace Orvel::GUI {

// The screen that holds the global point, else the primary screen; null only
// when the platform has no screen at all.
QScreen* screenNear(QPoint globalPos);

}  // namespace Orvel::GUI
