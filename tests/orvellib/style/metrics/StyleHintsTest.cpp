// Style hints of the classic and the modern levels, and the window masks.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/support/StyleDrawing.h"

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// A hint case: trace label, level, hint and option factory. It has no scale field because every
// row runs at 2.0.
struct HintRow {
    const char* what;
    Level level;
    QStyle::StyleHint hint;
    OptionFactory option;
    int expected;  // -1: Qt's common answer
};

// Combo box option whose only set field is editable. That field decides SH_ComboBox_Popup: 1 when
// not editable, and 0 when editable or when the option is not a combo box.
OptionFactory combo(bool editable)
{
    return makeOption<QStyleOptionComboBox>([=](QStyleOptionComboBox& o) { o.editable = editable; });
}

const auto C = Level::Classic;
const auto M = Level::Modern;
const auto D = Level::DarkShadow;

// Expected values as Qt enums: 2 for the dialog layout is QDialogButtonBox::KdeLayout, and 5 is
// TextSelectableByMouse | LinksAccessibleByMouse. 1 is ExpandingFieldsGrow, 33 is AlignLeft |
// AlignTop, 2 for labels is AlignRight, and 0 for the wrap policy is DontWrapRows.
const HintRow hintRows[] = {
    {"non-editable combo pops up", C, QStyle::SH_ComboBox_Popup, combo(false), 1},
    {"editable combo lists", C, QStyle::SH_ComboBox_Popup, combo(true), 0},
    {"popup without combo option", C, QStyle::SH_ComboBox_Popup, makeOption<QStyleOption>(), 0},
    {"modern non-editable combo", M, QStyle::SH_ComboBox_Popup, combo(false), 1},
    {"dark shadow editable combo", D, QStyle::SH_ComboBox_Popup, combo(true), 0},
    {"classic left click is Qt's", C, QStyle::SH_ScrollBar_LeftClickAbsolutePosition, {}, -1},
    {"modern left click jumps", M, QStyle::SH_ScrollBar_LeftClickAbsolutePosition, {}, 1},
    {"dark shadow left click jumps", D, QStyle::SH_ScrollBar_LeftClickAbsolutePosition, {}, 1},
    {"page set button", C, QStyle::SH_Slider_PageSetButtons, {}, Qt::LeftButton},
    {"decoration selected", D, QStyle::SH_ItemView_ShowDecorationSelected, {}, 1},
    {"no space below menu bar", M, QStyle::SH_MainWindow_SpaceBelowMenuBar, {}, 0},
    {"rows never wrap", C, QStyle::SH_FormLayoutWrapPolicy, {}, 0},
    {"popup delay", M, QStyle::SH_ToolButton_PopupDelay, {}, 400},
    {"KDE button order", C, QStyle::SH_DialogButtonLayout, {}, 2},
    {"selectable message text", D, QStyle::SH_MessageBox_TextInteractionFlags, {}, 5},
    {"fields grow", C, QStyle::SH_FormLayoutFieldGrowthPolicy, {}, 1},
    {"form left and top", M, QStyle::SH_FormLayoutFormAlignment, {}, 33},
    {"labels right", C, QStyle::SH_FormLayoutLabelAlignment, {}, 2},
    {"unlisted hint is Qt's", M, QStyle::SH_Menu_SubMenuPopupDelay, {}, -1},
};

TEST(StyleHints, TableOverTheLevels)
{
    for (const HintRow& row : hintRows) {
        SCOPED_TRACE(std::string(levelName(row.level)) + " " + row.what);
        OrvelStyle* style = installLevel(row.level, 2.0);
        const OptionPtr option = optionFrom(row.option);
        // A row with -1 expects whatever QCommonStyle answers for the same hint and option.
        const int expected = row.expected >= 0 ? row.expected
                                               : style->QCommonStyle::styleHint(row.hint, option.get());
        EXPECT_EQ(style->styleHint(row.hint, option.get()), expected);
    }
}

// Passes region in through a QStyleHintReturnMask and copies the mask's region back out, so a
// caller can see whether the style wrote it. It returns the hint's own answer.
int maskHint(const OrvelStyle& style, const QStyleOption* option, QRegion& region)
{
    QStyleHintReturnMask mask;
    mask.region = region;
    const int answer = style.styleHint(QStyle::SH_WindowFrame_Mask, option, nullptr, &mask);
    region = mask.region;
    return answer;
}

TEST(StyleHints, ClassicMaskCutsTheWindowCorners)
{
    // A 10 × 8 rect at scale 1, small enough to list the cut and kept pixels one by one.
    const OrvelStyle* style = installLevel(C, 1.0);
    QStyleOption option;
    option.rect = QRect(0, 0, 10, 8);
    QRegion region;
    EXPECT_EQ(maskHint(*style, &option, region), 1);
    // Each top corner loses three pixels, two along the top row and one below; each bottom corner
    // loses only its corner pixel.
    for (const QPoint& cut : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(9, 0), QPoint(8, 0), QPoint(9, 1),
                              QPoint(0, 7), QPoint(9, 7)})
        EXPECT_FALSE(region.contains(cut)) << cut.x() << "," << cut.y();
    // The pixels next to each cut, and the centre, must stay inside the mask.
    for (const QPoint& kept : {QPoint(2, 0), QPoint(7, 0), QPoint(1, 1), QPoint(8, 1), QPoint(0, 6), QPoint(1, 7),
                               QPoint(8, 7), QPoint(5, 4)})
        EXPECT_TRUE(region.contains(kept)) << kept.x() << "," << kept.y();

    // A complex option with the same rect still answers 1 but leaves the region empty.
    QStyleOptionComplex complex;
    complex.rect = option.rect;
    EXPECT_EQ(maskHint(*style, &complex, region), 1);
    EXPECT_TRUE(region.isEmpty());

    // With no option the answer is still 1, and the region passed in comes back unchanged.
    region = QRegion(1, 2, 3, 4);
    EXPECT_EQ(maskHint(*style, nullptr, region), 1);
    EXPECT_EQ(region, QRegion(1, 2, 3, 4));
}

TEST(StyleHints, ModernMaskIsRoundedForComplexOptionsOnly)
{
    // Modern and dark shadow are checked against the same rounded mask rule.
    for (const Level level : {M, D}) {
        SCOPED_TRACE(levelName(level));
        const OrvelStyle* style = installLevel(level, 1.0);
        QStyleOptionComplex complex;
        complex.rect = QRect(0, 0, 60, 40);
        QRegion region;
        EXPECT_EQ(maskHint(*style, &complex, region), 1);
        // Must equal roundedMaskRegion for the same rect exactly, with the corner pixel outside
        // it.
        EXPECT_EQ(region, roundedMaskRegion(complex.rect));
        EXPECT_FALSE(region.contains(QPoint(0, 0)));

        // A plain option answers 1 but leaves the incoming region untouched.
        QStyleOption plain;
        plain.rect = complex.rect;
        region = QRegion(1, 2, 3, 4);
        EXPECT_EQ(maskHint(*style, &plain, region), 1);
        EXPECT_EQ(region, QRegion(1, 2, 3, 4));
    }
}

}  // namespace
