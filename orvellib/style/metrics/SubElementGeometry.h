#pragma once

#include <QRect>
#include <QTabBar>

// Sub-element rectangles that are pure geometry, apart from the styles.
namespace Orvel::Style {

// A close or other button on a tab.
struct TabButtonInput {
    QRect tab;
    QTabBar::Shape shape;
    bool selected;
    QSize button;
    bool leftButton;
    int shiftVertical;    // PM_TabBarTabShiftVertical
    int shiftHorizontal;  // PM_TabBarTabShiftHorizontal
    int pad;
    Qt::LayoutDirection direction;
};
QRect tabButtonRect(const TabButtonInput& input);

// The custom sub-element squares + 1 … + 10 at the application style's
// scale; modern moves the corner mark of the small selector one unit left.
QRect customSubElementRect(int n, double scale, bool modern);

// The tool-bar handle of a widget without a tool-bar option.
QRect classicToolBarHandleRect(const QRect& rect, const QMargins& contentsMargins, int extent, bool horizontal);
QRect modernToolBarHandleRect(const QRect& rect, int extent, bool horizontal);

}  // namespace Orvel::Style
