// The modern scroll bar's background and border lines, switched by the
// widget's properties.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// One probe pixel for one level, orientation and optional widget property.
struct LineRow {
    const char* what;
    Level level;
    Qt::Orientation orientation;
    const char* property;  // set to true on the widget; null: no widget
    QPoint probe;
    bool line;  // the probe shows the Midlight line, else the background
};

TEST(ModernScrollBarPixels, BorderLinesFollowTheProperties)
{
    // Vertical bars are 12 wide and horizontal bars 12 high, so the probes at 0 and 11 hit the
    // side lines. Each property switches off a side line or switches on an end line at 199 or 198.
    // OnlyEndBorder adds the end line only at the dark-shadow level.
    const LineRow rows[] = {
        {"vertical left line", Level::Modern, Qt::Vertical, nullptr, QPoint(0, 100), true},
        {"vertical right line", Level::Modern, Qt::Vertical, nullptr, QPoint(11, 100), true},
        {"vertical no end line", Level::Modern, Qt::Vertical, nullptr, QPoint(5, 199), false},
        {"vertical end lines", Level::Modern, Qt::Vertical, "drawScrollEndLines", QPoint(5, 199), true},
        {"vertical no left line", Level::Modern, Qt::Vertical, "noScrollLeftBorder", QPoint(0, 100), false},
        {"vertical no right line", Level::Modern, Qt::Vertical, "noScrollRightBorder", QPoint(11, 100), false},
        {"only end border, modern", Level::Modern, Qt::Vertical, "OnlyEndBorder", QPoint(5, 199), false},
        {"only end border, dark shadow", Level::DarkShadow, Qt::Vertical, "OnlyEndBorder", QPoint(5, 199), true},
        {"dock line, dark shadow", Level::DarkShadow, Qt::Vertical, "LineDockScrollBar", QPoint(5, 198), true},
        {"horizontal top line", Level::Modern, Qt::Horizontal, nullptr, QPoint(100, 0), true},
        {"horizontal bottom line", Level::Modern, Qt::Horizontal, nullptr, QPoint(100, 11), true},
        {"horizontal no bottom line", Level::Modern, Qt::Horizontal, "noDownBorder", QPoint(100, 11), false},
        {"horizontal no end line", Level::DarkShadow, Qt::Horizontal, nullptr, QPoint(199, 5), false},
    };
    for (const LineRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, 1);
        QWidget widget;
        // The property is set only when one is named, and the widget is passed only in that case.
        if (row.property)
            widget.setProperty(row.property, true);
        QStyleOptionSlider o;
        o.rect = row.orientation == Qt::Vertical ? QRect(0, 0, 12, 200) : QRect(0, 0, 200, 12);
        o.orientation = row.orientation;
        o.state = QStyle::State_Enabled;
        o.maximum = 400;
        o.pageStep = 100;
        // SC_All, so every sub-control of the bar is drawn.
        o.subControls = QStyle::SC_All;
        // The installed style's own palette, so the expected colours belong to the level being
        // drawn.
        o.palette = style->standardPalette();
        QImage image = canvas(o.rect.size());
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_ScrollBar, &o, &painter, row.property ? &widget : nullptr);
        // The painter is ended before the pixels are read.
        painter.end();
        const QColor line = o.palette.color(QPalette::Active, QPalette::Midlight);
        // The dark-shadow level fills with Base; the other levels fill with Window.
        const QColor background = o.palette.color(row.level == Level::DarkShadow ? QPalette::Base
                                                                                 : QPalette::Window);
        // The line and background colours must differ, or the probe could not tell them apart.
        ASSERT_NE(line, background) << row.what;
        EXPECT_EQ(image.pixelColor(row.probe), row.line ? line : background) << row.what;
    }
    // installQtStyle runs after the last row, as the slider tests also do after their installLevel
    // loops.
    installQtStyle();
}

}  // namespace
