#pragma once

#include <QIcon>
#include <QRect>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionToolBar>

#include <vector>

class QPainter;
class QStyleOption;
class QWidget;

namespace Orvel::Style {

struct DrawContext;
class FakeDisabledScope;

// A named drawing function of one control element: whether it handled the
// element (false passes it on to the next level).
using ControlDrawer = bool (*)(const DrawContext&);

namespace Controls {

// Tabs (TabShapes.cpp, TabLabels.cpp).
bool classicTabShape(const DrawContext& c);
bool modernTabShape(const DrawContext& c);
bool darkShadowTabShape(const DrawContext& c);
bool classicTab(const DrawContext& c);
bool modernTab(const DrawContext& c);
bool classicTabLabel(const DrawContext& c);
bool modernTabLabel(const DrawContext& c);

// Push buttons (PushButtons.cpp).
bool pushButtonBevel(const DrawContext& c);
bool classicPushButtonLabel(const DrawContext& c);
bool modernPushButtonLabel(const DrawContext& c);

// Menus (MenuItems.cpp, MenuBar.cpp).
bool classicMenuItem(const DrawContext& c);
bool modernMenuItem(const DrawContext& c);
bool darkShadowMenuItem(const DrawContext& c);
bool classicMenuBarItem(const DrawContext& c);
bool modernMenuBarItem(const DrawContext& c);
bool menuBarEmptyArea(const DrawContext& c);

// Scroll-bar pieces (ScrollBarPieces.cpp).
// The start button is the sub-line button left to right, the add-line button
// right to left, whatever the orientation.
bool isStartButton(QStyle::ControlElement element, Qt::LayoutDirection direction);
bool classicScrollBarButton(const DrawContext& c, QStyle::ControlElement element);
bool scrollBarPage(const DrawContext& c);
bool classicScrollBarSlider(const DrawContext& c);
bool modernScrollBarSlider(const DrawContext& c);
bool darkShadowScrollBarSlider(const DrawContext& c);
// The rounded slider of the modern levels; the no-border flags are 0 or 1.
QRectF roundedSliderRect(const QRect& rect, bool horizontal, bool darkShadow, int noDown, int noLeft, int noRight);

// Progress bars (ProgressBars.cpp).
bool progressBarGroove(const DrawContext& c);
bool progressBarContents(const DrawContext& c);
bool progressBarLabel(const DrawContext& c);

// Headers and combo-box labels (Headers.cpp, ComboBoxLabel.cpp).
bool classicHeaderSection(const DrawContext& c);
bool modernHeaderSection(const DrawContext& c);
bool modernHeaderLabel(const DrawContext& c);
bool classicComboBoxLabel(const DrawContext& c);
bool modernComboBoxLabel(const DrawContext& c);

// Tool bars, splitters and size grips (ToolBars.cpp).
enum class ToolBarEdge { Top, SecondTop, Bottom, SecondBottom, Left, SecondLeft, Right, SecondRight };
struct ToolBarLine {
    ToolBarEdge edge;
    bool shadow;  // else light
};
// The border lines of a tool bar by its area and its place in the line.
std::vector<ToolBarLine> toolBarLines(Qt::ToolBarArea area, QStyleOptionToolBar::ToolBarPosition position);
// The splitter's grip: a third of the handle's length, 3 pixels thick, centred.
QRect splitterGrip(const QRect& handle, bool sideBySide);
// The recoloured simple handle image, repeated along the rectangle.
void drawToolbarHandle(QPainter* painter, const QStyleOption* option, const QRect& rect, Qt::Orientation direction,
                       const QWidget* widget);
bool sizeGrip(const DrawContext& c);
bool splitter(const DrawContext& c);
bool toolBar(const DrawContext& c);

// Tool boxes, frames and item views (ToolBox.cpp, ShapedFrames.cpp, ItemViews.cpp).
bool toolBoxTabShape(const DrawContext& c);
bool classicShapedFrame(const DrawContext& c);
bool modernShapedFrame(const DrawContext& c);
// The icon with its Normal pixmaps also as its Selected ones.
QIcon withPlainSelectedPixmaps(const QIcon& icon);
bool itemViewItem(const DrawContext& c);
// The widget an element draws for: none for an item view item while the
// fake-disabled substitution is in force, as Qt's item drawing would take the
// disabled look from the widget itself.
const QWidget* widgetForElement(QStyle::ControlElement element, const FakeDisabledScope& scope,
                                const QWidget* widget);

// The library's own elements (CustomControls.cpp).
bool classicToolBarPanel(const DrawContext& c);
bool modernToolBarPanel(const DrawContext& c);
bool darkShadowToolBarPanel(const DrawContext& c);
bool classicPopupPanel(const DrawContext& c);
bool modernPopupPanel(const DrawContext& c);
bool darkShadowPopupPanel(const DrawContext& c);
bool classicColorButton(const DrawContext& c);
bool modernColorButton(const DrawContext& c);
bool classicHeaderTab(const DrawContext& c);
bool modernHeaderTab(const DrawContext& c);
bool darkShadowHeaderTab(const DrawContext& c);
bool colorSwatch(const DrawContext& c);
bool colorMarker(const DrawContext& c);

}  // namespace Controls
}  // namespace Orvel::Style
