#pragma once

#include "orvellib/gui/MainWindowItem.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

// Main-window items of child widgets of one window, placed and given content
// margins, for the dock-area separators. The items live as long as the
// fixture.
class DockItems {
public:
    // An item of a shown (or hidden) widget with the geometry and margins.
    Orvel::GUI::MainWindowItem* add(const QRect& geometry, const QMargins& margins, bool shown = true);
    // An item without a widget.
    Orvel::GUI::MainWindowItem* addWithoutWidget();

private:
    QWidget window_;
    std::vector<std::unique_ptr<Orvel::GUI::MainWindowItem>> items_;
};
