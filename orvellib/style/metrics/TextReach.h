#pragma once

class QFont;
class QString;

namespace Orvel::Style {

// How far a text drawn from a left edge reaches: to its advance or to its
// ink, whichever ends later, counting the pixel an antialiased glyph can
// colour beyond its outline. Qt sizes by the outlines' box alone, which can
// end before either.
int leftAlignedTextReach(const QFont& font, const QString& text);

}  // namespace Orvel::Style
