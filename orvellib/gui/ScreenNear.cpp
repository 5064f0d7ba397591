/*
 * Prefers the screen under the point, and falls back to the primary screen when the point lies
 * outside every screen.
 */
#include "orvellib/gui/ScreenNear.h"

#include <QGuiApplication>
#include <QScreen>

namespace Orvel::GUI {

QScreen* screenNear(QPoint globalPos)
{
    if (QScreen* screen = QGuiApplication::screenAt(globalPos))
        return screen;
    return QGuiApplication::primaryScreen();
}

}  // namespace Orvel::GUI
