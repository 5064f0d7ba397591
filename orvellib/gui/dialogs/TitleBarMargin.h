#pragma once

class QLayout;

namespace Orvel::GUI {

// Makes room for a dialog's title bar: adds its height (27) to the layout's
// top margin when titleBits has any title-bar feature.
void addTitleBarMargin(QLayout* layout, int titleBits);

}  // namespace Orvel::GUI
