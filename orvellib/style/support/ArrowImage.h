#pragma once

#include "orvellib/style/BaseStyle.h"

#include <QPointF>

class QPainter;

namespace Orvel::Style {

// Draws the application style's down-arrow image
// ":/Styles/<style>/<folder>/arrow_down-<stateWord>.svg" centred at the
// point. The images of a level (the modern level's "components", the
// shadowed level's "topbar") are lightened to 150 under the dark-toned style
// of that level, as its table row says. A missing image draws nothing.
void drawArrowImage(QPainter* painter, const char* folder, const char* stateWord, StyleLevel imagesLevel,
                    QPointF centre);

}  // namespace Orvel::Style
