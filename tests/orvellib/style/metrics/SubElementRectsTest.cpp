// Sub-element rectangles of the classic and modern levels, and the pure
// geometry behind the tab buttons and the custom squares.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/metrics/StyleNumbers.h"
#include "orvellib/style/metrics/SubElementGeometry.h"
#include "orvellib/style/WidgetProperties.h"

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

using Expectation = std::function<QRect(const OrvelStyle& style, const QStyleOption* option)>;

// One table row: a label for the failure trace, the level to install, the sub-element asked for,
// and factories that build the option and the optional widget anew for each row. The expectation
// is a function rather than a rectangle, so rows that depend on Qt's own geometry are computed
// against the style and option actually in use.
struct RectRow {
    const char* what;
    Level level;
    QStyle::SubElement element;
    OptionFactory option;
    WidgetFactory widget;
    Expectation expected;
};

Expectation fixed(QRect rect)
{
    // Ignores both the style and the option and always yields the captured rectangle, including
    // the null QRect() used by the rows that expect nothing.
    return [=](const OrvelStyle&, const QStyleOption*) { return rect; };
}

// Qt's rectangle of another element, adjusted.
Expectation qtAdjusted(QStyle::SubElement element, int dx1, int dy1, int dx2, int dy2)
{
    // The element passed here may differ from the row's element: the tab-contents rows compare
    // against Qt's SE_TabWidgetTabPane, then shift its edges.
    return [=](const OrvelStyle& style, const QStyleOption* option) {
        // Calling QCommonStyle::subElementRect by its qualified name skips OrvelStyle's override,
        // so the expectation is Qt's base rectangle and never the result under test.
        return style.QCommonStyle::subElementRect(element, option).adjusted(dx1, dy1, dx2, dy2);
    };
}

// Builds a 200 × 120 tab-widget frame option with a 60 × 24 tab bar on the north side. The rows
// pass a line width of 1 for a framed widget and 0 for a frameless one.
OptionFactory tabFrame(int lineWidth)
{
    return makeOption<QStyleOptionTabWidgetFrame>([=](QStyleOptionTabWidgetFrame& o) {
        o.rect = QRect(0, 0, 200, 120);
        o.lineWidth = lineWidth;
        o.tabBarSize = QSize(60, 24);
        o.shape = QTabBar::RoundedNorth;
    });
}

// Builds an option of type O at the given rectangle. The optional callback sets any further
// fields, such as a group box's sub-controls or the horizontal state, after the rectangle.
template <typename O>
OptionFactory at(QRect rect, std::function<void(O&)> more = nullptr)
{
    return makeOption<O>([=](O& o) {
        o.rect = rect;
        if (more)
            more(o);
    });
}

// Builds a widget factory from a single dynamic property, used by the rows that switch a tab
// widget's contents rectangle through a property.
WidgetFactory property(const char* name, QVariant value)
{
    return makeWidget({{name, value}});
}

// The noDownBorder property is set on the parent, not on the child named "target", so the row
// tests a property that is read from the parent. The parent owns the child through Qt's
// parent–child ownership, so releasing the returned pointer also deletes the child.
WidgetFactory childOfBottomlessParent()
{
    return [] {
        auto parent = std::make_unique<QWidget>();
        parent->setProperty(WidgetProperty::noDownBorder, true);
        (new QWidget(parent.get()))->setObjectName(QStringLiteral("target"));
        return parent;
    };
}

WidgetFactory withMargins(QMargins margins)
{
    // Only the contents margins are set; the handle rows expect the top-left corner of the handle
    // to sit at the left and top margins, (2, 3).
    return [=] {
        auto widget = std::make_unique<QWidget>();
        widget->setContentsMargins(margins);
        return widget;
    };
}

// Short aliases that keep each row of the table on a few lines.
const auto C = Level::Classic;
const auto M = Level::Modern;

// One rectangle shared by the rows whose expectation is either the rectangle itself or a small
// adjustment of it.
const QRect box(5, 6, 30, 10);

// Compared with the classic header row, the modern row under a bottomless parent also moves the
// top up by 4. The "custom square" row at scale 1.5 expects the same rectangle as
// customSubElementRect(1, 1.5, false) below. The rows with a plain QStyleOption, where a tab-frame
// or complex option is needed, expect the null rectangle.
const RectRow rectRows[] = {
    {"progress groove is the whole rectangle",
     C,
     QStyle::SE_ProgressBarGroove,
     at<QStyleOption>(box),
     {},
     fixed(box)},
    {"progress label", C, QStyle::SE_ProgressBarLabel, at<QStyleOption>(box), {}, fixed(box)},
    {"header label",
     C,
     QStyle::SE_HeaderLabel,
     at<QStyleOptionHeader>(QRect(0, 0, 80, 20)),
     {},
     qtAdjusted(QStyle::SE_HeaderLabel, 1, 0, -1, 0)},
    {"modern header label under a bottomless parent", M, QStyle::SE_HeaderLabel,
     at<QStyleOptionHeader>(QRect(0, 0, 80, 20)), childOfBottomlessParent(),
     qtAdjusted(QStyle::SE_HeaderLabel, 1, -4, -1, 0)},
    {"radio indicator one pixel larger",
     C,
     QStyle::SE_RadioButtonIndicator,
     at<QStyleOptionButton>(QRect(0, 0, 80, 20)),
     {},
     qtAdjusted(QStyle::SE_RadioButtonIndicator, 0, 0, 1, 1)},
    {"tab contents inside the frame",
     C,
     QStyle::SE_TabWidgetTabContents,
     tabFrame(1),
     {},
     qtAdjusted(QStyle::SE_TabWidgetTabPane, 2, 2, -2, -2)},
    {"ScrollOver moves only the top", C, QStyle::SE_TabWidgetTabContents, tabFrame(1),
     property(WidgetProperty::shape, QStringLiteral("ScrollOver")),
     qtAdjusted(QStyle::SE_TabWidgetTabPane, 0, 1, 0, 0)},
    {"frameless tab contents",
     C,
     QStyle::SE_TabWidgetTabContents,
     tabFrame(0),
     {},
     qtAdjusted(QStyle::SE_TabWidgetTabPane, 0, 0, 0, 0)},
    {"tab contents without its option",
     C,
     QStyle::SE_TabWidgetTabContents,
     at<QStyleOption>(box),
     {},
     fixed(QRect())},
    {"PrefTab moves only the left edge", M, QStyle::SE_TabWidgetTabContents, tabFrame(1),
     property(WidgetProperty::prefTab, true), qtAdjusted(QStyle::SE_TabWidgetTabPane, 1, 0, 0, 0)},
    {"raw dialog tabs", M, QStyle::SE_TabWidgetTabContents, tabFrame(1),
     property(WidgetProperty::rawDialogTabs, true), qtAdjusted(QStyle::SE_TabWidgetTabPane, 0, 2, 0, -2)},
    {"modern tab contents without widget",
     M,
     QStyle::SE_TabWidgetTabContents,
     tabFrame(1),
     {},
     qtAdjusted(QStyle::SE_TabWidgetTabPane, 2, 2, -2, -2)},
    {"labelled group box",
     C,
     QStyle::SE_GroupBoxLayoutItem,
     at<QStyleOptionGroupBox>(box, [](QStyleOptionGroupBox& o) { o.subControls = QStyle::SC_GroupBoxLabel; }),
     {},
     fixed(box.adjusted(0, 2, 0, 0))},
    {"bare group box",
     C,
     QStyle::SE_GroupBoxLayoutItem,
     at<QStyleOptionGroupBox>(box, [](QStyleOptionGroupBox& o) { o.subControls = QStyle::SC_GroupBoxFrame; }),
     {},
     fixed(box)},
    {"tool-bar handle inside the margins", C, QStyle::SE_ToolBarHandle,
     at<QStyleOption>(QRect(0, 0, 20, 40), [](QStyleOption& o) { o.state = QStyle::State_Horizontal; }),
     withMargins(QMargins(2, 3, 4, 5)), fixed(QRect(QPoint(2, 3), QPoint(14, 37)))},
    {"vertical tool-bar handle", C, QStyle::SE_ToolBarHandle, at<QStyleOption>(QRect(0, 0, 40, 20)),
     withMargins(QMargins(2, 3, 4, 5)), fixed(QRect(QPoint(2, 3), QPoint(37, 15)))},
    {"modern tool-bar handle",
     M,
     QStyle::SE_ToolBarHandle,
     at<QStyleOption>(QRect(0, 0, 20, 40), [](QStyleOption& o) { o.state = QStyle::State_Horizontal; }),
     {},
     fixed(QRect(QPoint(1, 1), QPoint(5, 39)))},
    {"tool-bar option gets Qt's handle",
     M,
     QStyle::SE_ToolBarHandle,
     at<QStyleOptionToolBar>(QRect(0, 0, 20, 40)),
     {},
     qtAdjusted(QStyle::SE_ToolBarHandle, 0, 0, 0, 0)},
    {"custom square needs a complex option", C, SE_ColorSelectorFront, at<QStyleOption>(box), {}, fixed(QRect())},
    {"custom square", C, SE_ColorSelectorFront, at<QStyleOptionComplex>(box), {}, fixed(QRect(3, 4, 58, 58))},
    {"modern corner mark", M, SE_SmallSelectorCorner, at<QStyleOptionComplex>(box), {}, fixed(QRect(34, 0, 14, 14))},
};

// Every row installs its own level before it runs, so each row is checked at scale 1.5, whatever
// level the previous row used.
TEST(SubElementRects, TableOverTheLevels)
{
    for (const RectRow& row : rectRows) {
        SCOPED_TRACE(std::string(levelName(row.level)) + " " + row.what);
        OrvelStyle* style = installLevel(row.level, 1.5);
        const auto option = row.option();
        // An empty WidgetFactory gives a null widget, and targetOf then receives a null pointer.
        const auto widget = row.widget ? row.widget() : nullptr;
        // The expectation is evaluated after installLevel, with the same option object, so Qt's
        // base rectangle is taken for the very option being tested.
        EXPECT_EQ(style->subElementRect(row.element, option.get(), targetOf(widget.get())),
                  row.expected(*style, option.get()));
    }
}

// Covers both a null option and a QStyleOption built with version 0, on both levels. Both cases
// must give QRect() rather than Qt's fallback rectangle.
TEST(SubElementRects, NoOptionOrAnOldOneGivesTheNullRectangle)
{
    for (const Level level : {C, M}) {
        SCOPED_TRACE(levelName(level));
        const OrvelStyle* style = installLevel(level, 1.0);
        EXPECT_EQ(style->subElementRect(QStyle::SE_ProgressBarGroove, nullptr), QRect());
        QStyleOption old(0);
        EXPECT_EQ(style->subElementRect(QStyle::SE_ToolBarHandle, &old), QRect());
    }
}

// Each row gives a tab, a side and which button. In the wide 10..109 × 30 tab, the left button
// starts at 10 + 4 = 14 and is centred at (30 − 16) / 2 = 7. The right button ends four pixels in
// from 109: 109 − 4 − 16 = 89. Right-to-left mirrors the left button's span 14..29 within the tab:
// 10 + 109 − 29 = 90.
TEST(SubElementRects, TabButtonsSitAtTheEndsOfTheTab)
{
    struct Row {
        const char* what;
        QRect tab;
        QTabBar::Shape shape;
        bool left;
        int shiftVertical;
        Qt::LayoutDirection direction;
        QRect expected;
    };
    const QRect wide(10, 0, 100, 30);
    const QRect tall(0, 10, 30, 100);
    // For a height of 31, (31 − 16) / 2 = 7.5 becomes 8. With a south shift of 2, (30 − 2 − 16) /
    // 2 = 6. On the vertical shapes the roles of x and y swap: x = 7, and the near end is y = 10 +
    // 4 = 14.
    const Row rows[] = {
        {"left button", wide, QTabBar::RoundedNorth, true, 0, Qt::LeftToRight, QRect(14, 7, 16, 16)},
        {"right button", wide, QTabBar::RoundedNorth, false, 0, Qt::LeftToRight, QRect(89, 7, 16, 16)},
        {"right to left mirrors", wide, QTabBar::RoundedNorth, true, 0, Qt::RightToLeft, QRect(90, 7, 16, 16)},
        {"middle rounds up", QRect(10, 0, 100, 31), QTabBar::RoundedNorth, true, 0, Qt::LeftToRight,
         QRect(14, 8, 16, 16)},
        {"south shift lowers the height", wide, QTabBar::RoundedSouth, true, 2, Qt::LeftToRight,
         QRect(14, 6, 16, 16)},
        {"west left button at the far end", tall, QTabBar::RoundedWest, true, 0, Qt::LeftToRight,
         QRect(7, 90, 16, 16)},
        {"west right button near", tall, QTabBar::RoundedWest, false, 0, Qt::LeftToRight, QRect(7, 14, 16, 16)},
        {"east left button near", tall, QTabBar::TriangularEast, true, 0, Qt::LeftToRight, QRect(7, 14, 16, 16)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The same 16 × 16 button size and the literals 12 and 4 apply to every row; only the
        // fields taken from the row vary.
        const TabButtonInput input {row.tab,           row.shape, false, QSize(16, 16), row.left,
                                    row.shiftVertical, 12,        4,     row.direction};
        EXPECT_EQ(tabButtonRect(input), row.expected);
    }
}

TEST(SubElementRects, CustomSquaresFollowTheScale)
{
    // The first argument picks which square. The same index changes with the scale, and index 11
    // gives the null rectangle. With the final flag true, index 10 moves 2 pixels left, from x 48
    // to 46, and keeps its size.
    EXPECT_EQ(customSubElementRect(1, 1.5, false), QRect(3, 4, 58, 58));
    EXPECT_EQ(customSubElementRect(5, 2.0, false), QRect(84, 2, 25, 22));
    EXPECT_EQ(customSubElementRect(10, 2.0, false), QRect(48, 0, 14, 14));
    EXPECT_EQ(customSubElementRect(10, 2.0, true), QRect(46, 0, 14, 14));
    EXPECT_EQ(customSubElementRect(11, 2.0, false), QRect());
}

}  // namespace
