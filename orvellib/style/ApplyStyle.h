#pragma once

class QStyle;

namespace Orvel::Style {

// Installs a style at a UI scale: the scale is made usable (see usableUIScale),
// given to a style of the OrvelStyle family, fake states are reset, the style's
// palette and the style are installed, every window is rescaled and the
// application object, when it is a StyleHost, is told of the new style and
// scale. Qt owns the style.
void applyStyle(QStyle* style, double scale);
// The same installation at exactly the given scale, without making it usable
// first: for pictures of the styles at a scale the screen would not allow.
void applyStyleAtScale(QStyle* style, double scale);

}  // namespace Orvel::Style
