#pragma once

class QPainter;
class QStyleOption;

namespace Orvel::Style {

class OrvelStyle;

// The modern levels' keyboard-focus frame: a rounded 2-pixel outline of the
// style's focus colour at 0.7 opacity, one pixel inside the option's
// rectangle. Draws only when the option has focus.
void drawFocusFrame(const OrvelStyle* style, const QStyleOption* option, QPainter* painter);

}  // namespace Orvel::Style
