#pragma once

#include <QtGlobal>

class QFont;
class QFontMetricsF;
class QString;

namespace Orvel::Style {

// Where a text drawn from x = 0 lies: its advance and its ink, the outlines'
// box widened by the pixel an antialiased glyph can colour beyond it on
// either side.
struct TextExtent {
    qreal advance = 0;
    qreal inkLeft = 0;
    qreal inkRight = 0;
};

TextExtent textExtent(const QFontMetricsF& metrics, const QString& text);

// How far a text drawn from a left edge reaches: to its advance or to its
// ink, whichever ends later. Qt sizes by the outlines' box alone, which can
// end before either.
int leftAlignedTextReach(const TextExtent& extent);
int leftAlignedTextReach(const QFont& font, const QString& text);

}  // namespace Orvel::Style
