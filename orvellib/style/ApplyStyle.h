#pragma once

class QStyle;

namespace Orvel::Style {

// Installs a style at a UI scale: the scale is made usable (see usableUIScale),
// given to a style of the OrvelStyle family, fake states are reset, the style's
// palette and the style are installed, every window is rescaled and the
// application object is told the new scale and style. Qt owns the style.
void applyStyle(QStyle* style, double scale);

}  // namespace Orvel::Style
