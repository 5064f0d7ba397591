// Clicks on real spin boxes: a value steps only where a step button is
// drawn.
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/WidgetProperties.h"

#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

struct ClickRow {
    const char* what;
    Level level;
    bool downArrow;
    QPoint point;
    int step;  // the value's change
};

// A 100 × 24 box at scale 1. The modern box without its arrow has no step
// buttons: clicks on its frame, also at the right end where the classic
// buttons sit, leave the value alone.
TEST(SpinBoxClicks, ValueStepsOnlyOnVisibleButtons)
{
    const ClickRow rows[] = {
        {"classic up", Level::Classic, false, QPoint(95, 4), 1},
        {"classic down", Level::Classic, false, QPoint(95, 20), -1},
        {"modern right edge, top", Level::Modern, false, QPoint(99, 2), 0},
        {"modern right edge, bottom", Level::Modern, false, QPoint(99, 22), 0},
        {"modern left edge", Level::Modern, false, QPoint(0, 12), 0},
        {"modern bottom edge", Level::Modern, false, QPoint(50, 23), 0},
        {"dark shadow right edge", Level::DarkShadow, false, QPoint(98, 12), 0},
        {"dark shadow bottom edge", Level::DarkShadow, false, QPoint(50, 23), 0},
        {"modern down arrow", Level::Modern, true, QPoint(92, 12), -1},
        {"dark shadow down arrow", Level::DarkShadow, true, QPoint(92, 12), -1},
    };
    for (const ClickRow& row : rows) {
        installLevel(row.level, 1);
        QSpinBox box;
        box.setProperty(WidgetProperty::spinBoxDownArrow, row.downArrow);
        box.setRange(0, 10);
        box.setValue(5);
        box.resize(100, 24);
        box.show();
        // The click goes to whatever child lies under the point, as a
        // user's would.
        QWidget* target = box.childAt(row.point);
        const QPoint at = target ? target->mapFrom(&box, row.point) : row.point;
        QTest::mouseClick(target ? target : &box, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(box.value(), 5 + row.step) << row.what;
    }
    installQtStyle();
}

}  // namespace
