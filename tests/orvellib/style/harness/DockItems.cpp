#include "tests/orvellib/style/harness/DockItems.h"

Orvel::GUI::MainWindowItem* DockItems::add(const QRect& geometry, const QMargins& margins, bool shown)
{
    auto* widget = new QWidget(&window_);
    widget->setContentsMargins(margins);
    // A child of a window never shown is marked shown without a native window.
    widget->setVisible(shown);
    items_.push_back(std::make_unique<Orvel::GUI::MainWindowItem>(widget));
    items_.back()->setGeometry(geometry);
    return items_.back().get();
}

Orvel::GUI::MainWindowItem* DockItems::addWithoutWidget()
{
    items_.push_back(std::make_unique<Orvel::GUI::MainWindowItem>(nullptr));
    return items_.back().get();
}
