// Which part of a slider lies under a point on each level (the handle wins
// over the groove), and real sliders driven by mouse clicks: a click on the
// handle grabs it, a click on the groove brings the handle under the pointer.
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

struct HitRow {
    const char* what;
    Level level;
    QPoint point;
    QStyle::SubControl expected;
};

// A 200 × 40 slider at 0 of 0 … 100 without ticks, at scale 1: the classic
// groove spans rows 17 … 22 with the handle (columns 0 … 25) on rows
// 16 … 23; the modern groove is the band of rows 0 … 14 with the handle
// square on columns 0 … 12, rows 1 … 13.
TEST(SliderHitTest, HandleBeforeGrooveOnEachLevel)
{
    using S = QStyle;
    const HitRow rows[] = {
        {"classic handle over the groove", Level::Classic, {10, 20}, S::SC_SliderHandle},
        {"classic handle beside the groove", Level::Classic, {10, 16}, S::SC_SliderHandle},
        {"classic groove", Level::Classic, {100, 20}, S::SC_SliderGroove},
        {"classic above the groove", Level::Classic, {100, 5}, S::SC_None},
        {"modern handle", Level::Modern, {6, 7}, S::SC_SliderHandle},
        {"modern band beside the handle square", Level::Modern, {6, 0}, S::SC_SliderGroove},
        {"modern groove", Level::DarkShadow, {100, 7}, S::SC_SliderGroove},
        {"modern below the band", Level::DarkShadow, {100, 30}, S::SC_None},
    };
    for (const HitRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, 1);
        QStyleOptionSlider o;
        o.rect = QRect(0, 0, 200, 40);
        o.maximum = 100;
        o.subControls = QStyle::SC_All;
        o.state = QStyle::State_Enabled;
        EXPECT_EQ(style->hitTestComplexControl(QStyle::CC_Slider, &o, row.point), row.expected) << row.what;
    }
    installQtStyle();
}

class ProbeSlider : public QSlider {
public:
    using QSlider::initStyleOption;
    using QSlider::QSlider;

    QRect handle() const
    {
        QStyleOptionSlider o;
        initStyleOption(&o);
        return style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, this);
    }
};

TEST(SliderHitTest, ClicksOnRealSliders)
{
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        installLevel(level, 2);
        for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            ProbeSlider slider(orientation);
            slider.setRange(0, 100);
            slider.setTickPosition(QSlider::TicksBothSides);
            slider.resize(orientation == Qt::Horizontal ? QSize(300, slider.sizeHint().height())
                                                        : QSize(slider.sizeHint().width(), 300));
            slider.show();
            const std::string what = std::string(levelName(level))
                + (orientation == Qt::Horizontal ? " horizontal" : " vertical");

            const QPoint onHandle = slider.handle().center();
            QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, onHandle);
            EXPECT_TRUE(slider.isSliderDown()) << what;
            QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, onHandle);

            for (const int along : {40, 150, 260}) {
                const QPoint click = orientation == Qt::Horizontal ? QPoint(along, onHandle.y())
                                                                   : QPoint(onHandle.x(), along);
                QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, click);
                QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, click);
                EXPECT_TRUE(slider.handle().contains(click)) << what << " click at " << along;
            }
        }
    }
    installQtStyle();
}

}  // namespace
