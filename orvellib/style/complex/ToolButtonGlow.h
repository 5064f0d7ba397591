#pragma once

#include <QColor>
#include <QImage>

// The glow behind the text of a hovered text-only button: a ring around the
// glyphs of a text image, strongest halfway out and fading to nothing at the
// glyph edge and at the reach.
namespace Orvel::Style {

// The glow's alpha at a squared distance d from the nearest glyph pixel for
// the reach e: with v = |0.5 − √(d / (e + 1)²)| × 2, qRound((1 − v)² × 128)
// inside the reach, 0 from (e + 1)² on.
int glowAlpha(int squaredDistance, int reach);

// The glow image of a text image: a pixel of the colour with the glow's alpha
// at the distance from the nearest pixel with alpha above 20 within reach
// pixels along each axis, transparent on the glyphs themselves. A null text
// image gives a null glow image.
QImage glowImage(const QImage& text, int reach, const QColor& colour);

}  // namespace Orvel::Style
