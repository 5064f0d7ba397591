// Group-box title, check box, frame and contents rectangles of the levels.
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

QStyleOptionGroupBox groupBox(QRect rect, const QString& text, bool checkBox,
                              Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QStyleOptionGroupBox o;
    o.rect = rect;
    o.text = text;
    o.direction = direction;
    o.textAlignment = Qt::AlignLeft;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxContents;
    if (checkBox)
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    return o;
}

QRect rectOf(const OrvelStyle& style, const QStyleOptionGroupBox& o, QStyle::SubControl sub)
{
    return style.subControlRect(QStyle::CC_GroupBox, &o, sub);
}

struct MarginRow {
    Level level;
    double scale;
    int margin;
};

// A left-aligned title starts at the side margin, which is one pixel less at
// scale 1 on the dark shadow level; the modern level takes the classic one.
TEST(GroupBoxRects, TitleStartsAtTheLevelsSideMargin)
{
    const MarginRow rows[] = {
        {Level::Classic, 1, 8},    {Level::Classic, 2, 16},      {Level::Modern, 1, 8},
        {Level::DarkShadow, 1, 7}, {Level::DarkShadow, 1.5, 10}, {Level::DarkShadow, 2, 14},
    };
    for (const MarginRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, row.scale);
        const QRect label = rectOf(*style, groupBox(QRect(5, 0, 200, 100), "Title", false),
                                   QStyle::SC_GroupBoxLabel);
        EXPECT_EQ(label.left(), 5 + row.margin) << levelName(row.level) << " at " << row.scale;
    }
    installQtStyle();
}

TEST(GroupBoxRects, FrameAndContentsTops)
{
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        const int fw = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // No title and no check box: nothing above the frame.
        const auto untitled = groupBox(QRect(0, 0, 200, 100), QString(), false);
        EXPECT_EQ(rectOf(*style, untitled, QStyle::SC_GroupBoxFrame), QRect(0, 0, 200, 100)) << levelName(level);
        EXPECT_EQ(rectOf(*style, untitled, QStyle::SC_GroupBoxContents), QRect(fw, fw, 200 - 2 * fw, 100 - 2 * fw))
            << levelName(level);
        // A box below y = 0 still gets a frame top within the title's height,
        // not below the box's own top.
        const auto lower = groupBox(QRect(0, 30, 200, 100), "Title", false);
        const QRect frame = rectOf(*style, lower, QStyle::SC_GroupBoxFrame);
        EXPECT_LE(frame.top(), lower.fontMetrics.height()) << levelName(level);
        EXPECT_EQ(frame.bottom(), lower.rect.bottom()) << levelName(level);
    }
    installQtStyle();
}

TEST(GroupBoxRects, CheckBoxBesideTheLabelInBothDirections)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1);
    const int indW = style->pixelMetric(QStyle::PM_IndicatorWidth);
    const int cbs = style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + indW - 1;

    const auto ltr = groupBox(QRect(0, 0, 200, 100), "Title", true);
    const QRect ltrCheck = rectOf(*style, ltr, QStyle::SC_GroupBoxCheckBox);
    const QRect ltrLabel = rectOf(*style, ltr, QStyle::SC_GroupBoxLabel);
    EXPECT_EQ(ltrCheck.left(), 8);
    EXPECT_EQ(ltrLabel.left(), ltrCheck.left() + cbs - 2);

    // Right to left: the check box ends at the total's right edge plus one,
    // the label stops cbs short of it.
    const auto rtl = groupBox(QRect(0, 0, 200, 100), "Title", true, Qt::RightToLeft);
    const QRect rtlCheck = rectOf(*style, rtl, QStyle::SC_GroupBoxCheckBox);
    const QRect rtlLabel = rectOf(*style, rtl, QStyle::SC_GroupBoxLabel);
    EXPECT_EQ(rtlCheck.left() + indW, rtlLabel.right() + cbs);
    EXPECT_EQ(rtlCheck.left(), 199 - 8 - indW);
    EXPECT_EQ(rtlCheck.size(), ltrCheck.size());
    installQtStyle();
}

}  // namespace
