// Which sub-control lies under a point: overlapping pieces resolve to the
// slider and the handle, and every point of an enabled modern scroll bar
// pages or grabs the slider, also in a real QScrollBar, and a real scroll bar
// over the whole int range is drawn and clicked in every style.
#include "tests/orvellib/style/harness/FamilySweep.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

QStyleOptionSlider sliderOption(QRect rect, Qt::Orientation orientation, int maximum, int pageStep)
{
    QStyleOptionSlider o;
    o.rect = rect;
    o.orientation = orientation;
    o.minimum = 0;
    o.maximum = maximum;
    o.pageStep = pageStep;
    o.subControls = QStyle::SC_All;
    o.state |= QStyle::State_Enabled;
    return o;
}

struct HitRow {
    const char* what;
    Level level;
    QStyle::ComplexControl control;
    QStyleOptionSlider option;
    QPoint point;
    QStyle::SubControl expected;
};

TEST(ComplexHitTest, OverlappingPiecesResolveToTheSliderOrHandle)
{
    using S = QStyle;
    const auto h100 = sliderOption(QRect(0, 0, 100, 16), Qt::Horizontal, 300, 100);
    const auto v200 = sliderOption(QRect(0, 0, 12, 200), Qt::Vertical, 400, 100);
    const HitRow rows[] = {
        {"classic slider over the sub page", Level::Classic, S::CC_ScrollBar, h100, QPoint(20, 8),
         S::SC_ScrollBarSlider},
        {"classic slider over the add page", Level::Classic, S::CC_ScrollBar, h100, QPoint(30, 8),
         S::SC_ScrollBarSlider},
        {"classic add page", Level::Classic, S::CC_ScrollBar, h100, QPoint(60, 8), S::SC_ScrollBarAddPage},
        {"classic add line", Level::Classic, S::CC_ScrollBar, h100, QPoint(90, 8), S::SC_ScrollBarAddLine},
        {"modern ends have no buttons", Level::Modern, S::CC_ScrollBar, v200, QPoint(6, 199),
         S::SC_ScrollBarAddPage},
        {"modern next to the slider", Level::Modern, S::CC_ScrollBar, v200, QPoint(6, 43), S::SC_ScrollBarAddPage},
        {"modern slider border column", Level::DarkShadow, S::CC_ScrollBar, v200, QPoint(0, 10),
         S::SC_ScrollBarSubPage},
        {"modern slider", Level::DarkShadow, S::CC_ScrollBar, v200, QPoint(5, 39), S::SC_ScrollBarSlider},
    };
    for (const HitRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, 1);
        EXPECT_EQ(style->hitTestComplexControl(row.control, &row.option, row.point), row.expected) << row.what;
    }
    installQtStyle();
}

TEST(ComplexHitTest, SliderHandleWinsOverTheGroove)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    auto o = sliderOption(QRect(0, 0, 120, 24), Qt::Horizontal, 100, 10);
    o.sliderPosition = 40;
    const QPoint inHandle = style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle).center();
    ASSERT_TRUE(style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove).contains(inHandle));
    EXPECT_EQ(style->hitTestComplexControl(QStyle::CC_Slider, &o, inHandle), QStyle::SC_SliderHandle);
    installQtStyle();
}

// Every point of enabled modern bars, at several slider positions and in
// both directions, hits the slider or a page.
TEST(ComplexHitTest, EveryPointOfAModernBarPagesOrGrabs)
{
    for (const Level level : {Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            for (const int position : {0, 150, 400}) {
                for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
                    const QRect rect = orientation == Qt::Vertical ? QRect(0, 0, 12, 200) : QRect(0, 0, 200, 12);
                    auto o = sliderOption(rect, orientation, 400, 100);
                    o.direction = direction;
                    o.sliderPosition = position;
                    for (int y = rect.top(); y <= rect.bottom(); ++y)
                        for (int x = rect.left(); x <= rect.right(); ++x) {
                            const auto hit = style->hitTestComplexControl(QStyle::CC_ScrollBar, &o, QPoint(x, y));
                            ASSERT_TRUE(hit == QStyle::SC_ScrollBarSlider || hit == QStyle::SC_ScrollBarAddPage
                                        || hit == QStyle::SC_ScrollBarSubPage)
                                << levelName(level) << " at " << x << "," << y << " position " << position;
                        }
                }
            }
        }
    }
    installQtStyle();
}

TEST(ComplexHitTest, ClicksAlongARealModernScrollBarPageOrGrab)
{
    installLevel(Level::Modern, 1);
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 400);
    bar.setPageStep(100);
    bar.resize(12, 200);
    bar.show();
    for (int y = 0; y < 200; y += 3) {
        bar.setValue(0);
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(6, y));
        const bool acted = bar.isSliderDown() || bar.value() != 0;
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(6, y));
        EXPECT_TRUE(acted) << "click at y " << y;
    }
    installQtStyle();
}

class WholeRangeScrollBar : public ::testing::TestWithParam<FamilyStyle> {};

// Qt's own arithmetic divides by zero for this bar (range + page step wraps
// to 0); the styles draw it, place its slider inside the bar and page it by a
// click at the far end.
TEST_P(WholeRangeScrollBar, IsDrawnPlacedAndPaged)
{
    OrvelStyle* style = GetParam().create();
    QApplication::setStyle(style);
    for (const double scale : {1.0, 2.0}) {
        style->setScale(scale);
        for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", orientation " << orientation);
            QScrollBar bar(orientation);
            bar.setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            bar.setPageStep(1);
            bar.resize(orientation == Qt::Horizontal ? QSize(200, 16) : QSize(16, 200));
            bar.setValue(bar.minimum());
            bar.show();
            QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
            bar.render(&image);

            QStyleOptionSlider o;
            o.initFrom(&bar);
            o.orientation = orientation;
            o.minimum = bar.minimum();
            o.maximum = bar.maximum();
            o.sliderPosition = o.sliderValue = bar.value();
            o.pageStep = bar.pageStep();
            o.singleStep = bar.singleStep();
            o.subControls = QStyle::SC_All;
            const QRect slider = style->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, &bar);
            EXPECT_TRUE(bar.rect().contains(slider));

            const QPoint farEnd = orientation == Qt::Horizontal ? QPoint(bar.width() - 2, bar.height() / 2)
                                                                : QPoint(bar.width() / 2, bar.height() - 2);
            EXPECT_NE(style->hitTestComplexControl(QStyle::CC_ScrollBar, &o, farEnd, &bar), QStyle::SC_None);
            QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, farEnd);
            QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, farEnd);
            EXPECT_GT(bar.value(), bar.minimum());
        }
    }
    installQtStyle();
}

INSTANTIATE_TEST_SUITE_P(Family, WholeRangeScrollBar, ::testing::ValuesIn(familyStyles), familyStyleName);

}  // namespace
