// Which edges of a tab-widget frame each level draws, by shape and property.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/WidgetProperties.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// One table row: the style level and tab shape to draw with, an optional widget property, and two
// point lists. Each point in onLine must read the expected line colour, and each point in offLine
// must read the Window colour (240, 240, 240).
struct EdgeRow {
    const char* what;
    Level level;
    QTabBar::Shape shape;
    const char* property;  // a boolean property, or "orvelShape" with the value below
    const char* shapeValue;
    std::vector<QPoint> onLine;
    std::vector<QPoint> offLine;
};

// Sample points in the middle of each edge of the 40x30 frame rect. The bottom row is y = 29 and
// the right column is x = 39, that is height - 1 and width - 1.
const QPoint top(20, 0), bottom(20, 29), left(0, 15), right(39, 15);

// For example, "south frame one pixel shorter" expects the bottom line at y = 28, while y = 29
// shows the window fill. "ScrollOver west" expects its only line one pixel in, at x = 1.
const EdgeRow edgeRows[] = {
    {"full frame", Level::Classic, QTabBar::TriangularNorth, nullptr, nullptr, {top, bottom, left, right}, {}},
    {"BorderNone keeps the tab side",
     Level::Classic,
     QTabBar::TriangularNorth,
     WidgetProperty::shape,
     "BorderNone",
     {top},
     {bottom, left, right}},
    {"ScrollOver west",
     Level::Classic,
     QTabBar::TriangularWest,
     WidgetProperty::shape,
     "ScrollOver",
     {QPoint(1, 15)},
     {top, bottom, right}},
    {"BorderOver clips the sides",
     Level::Classic,
     QTabBar::TriangularNorth,
     WidgetProperty::shape,
     "BorderOver",
     {top, bottom},
     {left, right}},
    {"south frame one pixel shorter",
     Level::Classic,
     QTabBar::TriangularSouth,
     nullptr,
     nullptr,
     {top, QPoint(20, 28)},
     {bottom}},
    {"modern BorderOver draws both ends",
     Level::Modern,
     QTabBar::RoundedNorth,
     WidgetProperty::shape,
     "BorderOver",
     {top, bottom},
     {left, right}},
    {"modern BorderNone south",
     Level::Modern,
     QTabBar::RoundedSouth,
     WidgetProperty::shape,
     "BorderNone",
     {bottom},
     {top, left, right}},
    {"raw dialog tabs",
     Level::Modern,
     QTabBar::RoundedNorth,
     WidgetProperty::rawDialogTabs,
     nullptr,
     {top, bottom},
     {left, right}},
    {"raw dialog tabs inside",
     Level::Modern,
     QTabBar::RoundedNorth,
     WidgetProperty::rawDialogTabsIns,
     nullptr,
     {top},
     {bottom, left, right}},
    {"offset left border",
     Level::Modern,
     QTabBar::RoundedNorth,
     WidgetProperty::offsetLeftTabBorder,
     nullptr,
     {top, bottom, right},
     {left}},
    {"modern full frame",
     Level::DarkShadow,
     QTabBar::TriangularEast,
     nullptr,
     nullptr,
     {top, bottom, left, right},
     {}},
};

TEST(TabFrameEdges, TableOverShapesAndProperties)
{
    for (const EdgeRow& row : edgeRows) {
        // The trace names both the level and the row, since several rows share a shape and differ
        // only in level or property.
        SCOPED_TRACE(std::string(levelName(row.level)) + " " + row.what);
        // The level is installed again for each row, because the rows mix Classic, Modern and
        // DarkShadow.
        const OrvelStyle* style = installLevel(row.level, 1.0);
        QWidget widget;
        // The property goes on the widget passed to drawPrimitive. A row with a shapeValue sets
        // that string; otherwise the property is set to true.
        if (row.property)
            widget.setProperty(row.property,
                               row.shapeValue ? QVariant(QString::fromLatin1(row.shapeValue)) : QVariant(true));
        QStyleOptionTabWidgetFrame frame;
        frame.rect = QRect(0, 0, 40, 30);
        frame.state = QStyle::State_Enabled;
        frame.shape = row.shape;
        frame.lineWidth = 1;
        // Window and Midlight get distinct colours, so a pixel can be told apart as fill, line, or
        // untouched.
        frame.palette.setColor(QPalette::Window, QColor(240, 240, 240));
        frame.palette.setColor(QPalette::Midlight, QColor(10, 20, 200));
        // Classic draws its line in the extended palette's TabLineHighlight, falling back to the
        // option's Dark colour. The other levels are expected to use the Midlight blue set above.
        const QColor line = row.level == Level::Classic
            ? lookupExtendedColor(*style->extendedPalette(), ExtendedColorId::TabLineHighlight,
                                  frame.palette.color(QPalette::Dark))
            : QColor(10, 20, 200);

        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        // The image starts black. Every offLine point reading (240, 240, 240) therefore proves the
        // style painted the Window colour there, not merely left it alone.
        image.fill(Qt::black);
        {
            // The painter's scope closes before any pixel is read, so painting has ended by then.
            QPainter painter(&image);
            style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, &widget);
        }
        for (const QPoint& point : row.onLine)
            EXPECT_EQ(QColor(image.pixel(point)), line) << point.x() << "," << point.y();
        for (const QPoint& point : row.offLine)
            EXPECT_EQ(QColor(image.pixel(point)), QColor(240, 240, 240)) << point.x() << "," << point.y();
    }
}

}  // namespace
