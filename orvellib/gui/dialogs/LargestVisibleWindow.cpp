/*
 * Picks the visible top-level window that dialogs centre over, skipping the excluded widget and
 * any window carrying the shadow object name. Sorting by placement gives the scan below a fixed
 * order by position and then size, whatever order Qt lists the windows in.
 */
#include "orvellib/gui/dialogs/LargestVisibleWindow.h"

#include "orvellib/gui/dialogs/ShadowDialogWidget.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace Orvel::GUI {
namespace {

// The frame geometry as a tuple, so windows compare by x, then y, then width, then height.
auto placementKey(const QWidget* widget)
{
    const QRect g = widget->frameGeometry();
    return std::make_tuple(g.x(), g.y(), g.width(), g.height());
}

}  // namespace

QWidget* largestVisibleWindow(const QWidget* exclude)
{
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != exclude && window->isVisible()
            && window->objectName() != QLatin1String(ShadowDialogWidget::shadowObjectName))
            windows.push_back(window);
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return placementKey(a) < placementKey(b); });

    QWidget* candidate = nullptr;
    int widest = 0;
    int tallest = 0;
    // A window takes over when it beats the widest or the tallest seen so far in either dimension;
    // after an 800 by 600 window, a 1000 by 400 one wins although it is shorter.
    for (QWidget* window : windows) {
        const int width = window->width();
        const int height = window->height();
        if (width > widest || height > tallest)
            candidate = window;
        widest = std::max(widest, width);
        tallest = std::max(tallest, height);
    }
    return candidate;
}

}  // namespace Orvel::GUI
