// Which sub-control lies under a point: overlapping pieces resolve to the
// slider and the handle, and every point of an enabled modern scroll bar
// pages or grabs the slider, also in a real QScrollBar, and real scroll bars
// over the widest int ranges are drawn, clicked and dragged in every style.
#include "tests/orvellib/style/harness/FamilySweep.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

using namespace Orvel::Style;

namespace {

// Builds an enabled option over 0..maximum with every sub-control. sliderPosition keeps its
// default of 0 unless a test sets it.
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

// One hit-test case: the level to install, the control and option, the point to probe, and the
// sub-control it should hit.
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
    // h100 is a 100×16 horizontal bar over 0..300 with page 100. v200 is a 12×200 vertical bar
    // over 0..400 with page 100.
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
        // Each row installs its own level at scale 1, so rows of different levels can share one
        // table.
        const OrvelStyle* style = installLevel(row.level, 1);
        EXPECT_EQ(style->hitTestComplexControl(row.control, &row.option, row.point), row.expected) << row.what;
    }
    // The application style is changed above, and every test here that installs a level ends with
    // installQtStyle.
    installQtStyle();
}

TEST(ComplexHitTest, SliderHandleWinsOverTheGroove)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    auto o = sliderOption(QRect(0, 0, 120, 24), Qt::Horizontal, 100, 10);
    // Position 40 of 0..100 places the handle well inside the groove.
    o.sliderPosition = 40;
    const QPoint inHandle = style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle).center();
    // Asserts that the handle's centre lies inside the groove as well, so the point really is an
    // overlap and the hit test must choose.
    ASSERT_TRUE(style->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove).contains(inHandle));
    EXPECT_EQ(style->hitTestComplexControl(QStyle::CC_Slider, &o, inHandle), QStyle::SC_SliderHandle);
    installQtStyle();
}

// Every point of enabled modern bars, at several slider positions and in
// both directions, hits the slider or a page.
TEST(ComplexHitTest, EveryPointOfAModernBarPagesOrGrabs)
{
    // Two levels × two directions × three positions × two orientations gives 24 bars. Each is
    // probed at all 2400 pixels of its 200×12 or 12×200 rectangle.
    for (const Level level : {Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            // Positions 0, 150 and 400 put the slider at the start, inside, and at the end of
            // 0..400.
            for (const int position : {0, 150, 400}) {
                for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
                    const QRect rect = orientation == Qt::Vertical ? QRect(0, 0, 12, 200) : QRect(0, 0, 200, 12);
                    auto o = sliderOption(rect, orientation, 400, 100);
                    o.direction = direction;
                    o.sliderPosition = position;
                    for (int y = rect.top(); y <= rect.bottom(); ++y)
                        for (int x = rect.left(); x <= rect.right(); ++x) {
                            const auto hit = style->hitTestComplexControl(QStyle::CC_ScrollBar, &o, QPoint(x, y));
                            // ASSERT stops at the first bad pixel instead of reporting thousands
                            // of failures.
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
    // Clicks every third pixel from 0 to 198, resetting the value to 0 before each press so that
    // any page step shows as a changed value.
    for (int y = 0; y < 200; y += 3) {
        bar.setValue(0);
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(6, y));
        // Read before the release, because the release ends a slider grab and isSliderDown would
        // then be false.
        const bool acted = bar.isSliderDown() || bar.value() != 0;
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(6, y));
        EXPECT_TRUE(acted) << "click at y " << y;
    }
    installQtStyle();
}

class ProbeScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // initStyleOption fills the option from the bar's own state, so these rectangles are the ones
    // the bar paints and reacts to.
    QRect part(QStyle::SubControl sub) const
    {
        QStyleOptionSlider o;
        initStyleOption(&o);
        return style()->subControlRect(QStyle::CC_ScrollBar, &o, sub, this);
    }

    QStyle::SubControl hit(QPoint point) const
    {
        QStyleOptionSlider o;
        initStyleOption(&o);
        return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &o, point, this);
    }

    // Sent with LeftButton in the buttons state, so the bar treats the move as dragging a slider
    // pressed earlier.
    void moveMouse(QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(this, &move);
    }
};

// A labelled minimum and maximum for the wide int ranges tried on the scroll bar.
struct WideRange {
    const char* what;
    int minimum, maximum;
};

// One bar of the range, page step, orientation and direction: drawn with its
// slider inside it, paged by a click on the groove near its far end with the
// slider in the middle (or, where the style sets the slider to the click,
// moved; page step 0 has nowhere to go), and its slider dragged from the
// minimum past the far end to the maximum.
void clickAndDrag(const QStyle& style, const WideRange& range, int pageStep, Qt::Orientation orientation,
                  bool inverted)
{
    // The bar is 200 pixels long in either orientation. Each render call draws it into the image
    // and is followed by a check that the slider rectangle stays inside the bar.
    ProbeScrollBar bar(orientation);
    bar.setRange(range.minimum, range.maximum);
    bar.setPageStep(pageStep);
    bar.setInvertedAppearance(inverted);
    const bool horizontal = orientation == Qt::Horizontal;
    bar.resize(horizontal ? QSize(200, 16) : QSize(16, 200));
    bar.setValue(bar.minimum());
    bar.show();
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    bar.render(&image);
    ASSERT_TRUE(bar.rect().contains(bar.part(QStyle::SC_ScrollBarSlider)));
    // Maps a distance along the bar to a point halfway across it. For example, at(220) on a
    // horizontal bar is (220, 8).
    const auto at = [horizontal, &bar](int along) {
        return horizontal ? QPoint(along, bar.height() / 2) : QPoint(bar.width() / 2, along);
    };

    // Computed in 64 bits because maximum − minimum overflows int for the whole range. There,
    // 4294967295 / 2 = 2147483647, added to −2147483648, gives −1.
    const std::int64_t middle = range.minimum + (std::int64_t(range.maximum) - range.minimum) / 2;
    bar.setValue(int(middle));
    const QRect groove = bar.part(QStyle::SC_ScrollBarGroove);
    // A point 7/8 of the way along the groove lies past the centred slider; on a 200-pixel groove
    // starting at 0 it is at 175.
    const QPoint onGroove = horizontal ? at(groove.left() + groove.width() * 7 / 8)
                                       : at(groove.top() + groove.height() * 7 / 8);
    const QStyle::SubControl page = bar.hit(onGroove);
    EXPECT_TRUE(page == QStyle::SC_ScrollBarAddPage || page == QStyle::SC_ScrollBarSubPage) << page;
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, onGroove);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, onGroove);
    // With page step 0, a paging click has no distance to move, so the value need only change when
    // the page step is positive or the style jumps to the clicked position.
    if (pageStep > 0 || style.styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition)) {
        EXPECT_NE(bar.value(), middle);
    }
    bar.render(&image);
    EXPECT_TRUE(bar.rect().contains(bar.part(QStyle::SC_ScrollBarSlider)));

    bar.setValue(bar.minimum());
    const QPoint grab = bar.part(QStyle::SC_ScrollBarSlider).center();
    // The drag target is 20 pixels beyond the maximum end. When inverted the maximum is at the
    // start, so the target is −20.
    const QPoint farEnd = at(inverted ? -20 : (horizontal ? bar.width() : bar.height()) + 20);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grab);
    EXPECT_TRUE(bar.isSliderDown());
    bar.moveMouse(farEnd);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, farEnd);
    // Dragging past the end must clamp to the maximum even over the widest ranges.
    EXPECT_EQ(bar.value(), bar.maximum());
    bar.render(&image);
    EXPECT_TRUE(bar.rect().contains(bar.part(QStyle::SC_ScrollBarSlider)));
}

// Parameterised over the family styles; each parameter's create builds a fresh OrvelStyle.
class WholeRangeScrollBar : public ::testing::TestWithParam<FamilyStyle> {};

// Ranges of 2^31 (where Qt's position helper divides by zero), 2^31 − 1 and
// 2^32 − 1 (where Qt's length arithmetic wraps), with page steps 0, 1 and
// INT_MAX, in both orientations and directions at scales 1 and 2: every
// style draws, pages and drags real scroll bars over them.
TEST_P(WholeRangeScrollBar, IsDrawnPlacedPagedAndDragged)
{
    const int most = std::numeric_limits<int>::max();
    // The first two ranges span 2^31 values, the third 2^31 − 1, and the whole int range 2^32 − 1.
    const WideRange ranges[] = {
        {"range 2^31 from -1", -1, most},
        {"range 2^31 around 0", -(1 << 30), 1 << 30},
        {"range 2^31 - 1", 0, most},
        {"whole int range", std::numeric_limits<int>::min(), most},
    };
    OrvelStyle* style = GetParam().create();
    QApplication::setStyle(style);
    // 2 scales × 2 orientations × 2 directions × 4 ranges × 3 page steps gives 96 bars per style.
    for (const double scale : {1.0, 2.0}) {
        style->setScale(scale);
        for (const auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            for (const bool inverted : {false, true}) {
                for (const WideRange& range : ranges) {
                    for (const int pageStep : {0, 1, most}) {
                        // Labels any failure raised inside clickAndDrag with the combination that
                        // produced it.
                        SCOPED_TRACE(testing::Message()
                                     << range.what << ", page step " << pageStep << ", scale " << scale
                                     << ", orientation " << orientation << (inverted ? ", inverted" : ""));
                        clickAndDrag(*style, range, pageStep, orientation, inverted);
                    }
                }
            }
        }
    }
    installQtStyle();
}

// One instance per family style, named by familyStyleName.
INSTANTIATE_TEST_SUITE_P(Family, WholeRangeScrollBar, ::testing::ValuesIn(familyStyles), familyStyleName);

}  // namespace
