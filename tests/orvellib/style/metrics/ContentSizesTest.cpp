// Content sizes of the three drawing levels.
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/WidgetProperties.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// The expected size, given Qt's common size for the same arguments and the
// option.
using Expectation = std::function<QSize(QSize qt, const QStyleOption* option)>;

// One case of the size table: a trace label, the drawing level and scale to install, the content
// type asked for, option and widget factories, the contents size passed in, and the rule that
// turns Qt's common answer into the expected size.
struct SizeRow {
    const char* what;
    Level level;
    double scale;
    QStyle::ContentsType type;
    OptionFactory option;
    WidgetFactory widget;
    QSize contents;
    Expectation expected;
};

// Ignores Qt's answer: the style must give exactly width × height, e.g. fixed(76, 22) for the dark
// shadow push button whatever Qt would have said.
Expectation fixed(int width, int height)
{
    return [=](QSize, const QStyleOption*) { return QSize(width, height); };
}

Expectation qtWidth(int height)
{
    return [=](QSize qt, const QStyleOption*) { return QSize(qt.width(), height); };
}

// Mirror of qtWidth: Qt's height with a fixed width, for rows whose long side runs vertically,
// such as the vertical progress bar's width of 28.
Expectation qtHeight(int width)
{
    return [=](QSize qt, const QStyleOption*) { return QSize(width, qt.height()); };
}

// The style must hand back Qt's common answer unchanged. The rows use this where the option is of
// the wrong type, the contents are empty or a tool button has text but no icon.
Expectation qtSize()
{
    return [](QSize qt, const QStyleOption*) { return qt; };
}

// A menu item's expected size from its option's font: height = font height
// plus the padding, width as given.
Expectation menuItem(int width, int padding)
{
    // Reads the font metrics carried by the option, so the expectation follows the option's font
    // rather than a fixed pixel count.
    return [=](QSize, const QStyleOption* option) { return QSize(width, option->fontMetrics.height() + padding); };
}

// Each call of the returned factory builds a new QPushButton labelled Text with the given dynamic
// properties set, so no row shares a widget with another.
WidgetFactory pushButton(std::initializer_list<std::pair<const char*, QVariant>> properties = {})
{
    // Copied into a vector because a std::initializer_list's backing array ends with this call,
    // while the lambda below runs later.
    std::vector<std::pair<const char*, QVariant>> list(properties);
    return [list] {
        auto button = std::make_unique<QPushButton>(QStringLiteral("Text"));
        for (const auto& [name, value] : list)
            button->setProperty(name, value);
        // Upcast to the unique_ptr<QWidget> the factory type returns; ownership passes to the
        // caller.
        return std::unique_ptr<QWidget>(std::move(button));
    };
}

// Factory for a QToolButton carrying the ToolButton shape property, a 24 × 24 icon size and the
// given text and popup mode; withIcon adds a 20 × 18 icon.
WidgetFactory toolButton(bool withIcon, const char* text, QToolButton::ToolButtonPopupMode mode)
{
    return [=] {
        auto button = std::make_unique<QToolButton>();
        button->setProperty(WidgetProperty::shape, QStringLiteral("ToolButton"));
        button->setText(QString::fromLatin1(text));
        // The icon size differs from the pixmap's size so the rows can tell which one the style
        // uses: the shaped button with an icon expects 20 × 18, the one with neither icon nor text
        // 24 × 24.
        button->setIconSize(QSize(24, 24));
        button->setPopupMode(mode);
        if (withIcon) {
            // Filled so its contents are defined; its 20 × 18 size is what the MenuButtonPopup row
            // widens to 44 × 18, 24 more in width.
            QPixmap pixmap(20, 18);
            pixmap.fill(Qt::red);
            button->setIcon(QIcon(pixmap));
        }
        return std::unique_ptr<QWidget>(std::move(button));
    };
}

// Option factory for a progress bar of the given orientation, which decides whether the rows pin
// the height or the width.
OptionFactory progressBar(Qt::Orientation orientation)
{
    return makeOption<QStyleOptionProgressBar>([=](QStyleOptionProgressBar& o) { o.orientation = orientation; });
}

// Option factory for slider and scroll bar options; ticks default to none, which every scroll bar
// row uses.
OptionFactory slider(Qt::Orientation orientation, QSlider::TickPosition ticks = QSlider::NoTicks)
{
    return makeOption<QStyleOptionSlider>([=](QStyleOptionSlider& o) {
        o.orientation = orientation;
        o.tickPosition = ticks;
    });
}

// Option factory for a menu item of the given type and text. Only the icon menu row sets
// maxIconWidth, to 30, and with the IconMenu shape its expected width grows from 80 to 94.
OptionFactory menuOption(QStyleOptionMenuItem::MenuItemType type, const char* text, int maxIconWidth = 0)
{
    return makeOption<QStyleOptionMenuItem>([=](QStyleOptionMenuItem& o) {
        o.menuItemType = type;
        o.text = QString::fromLatin1(text);
        o.maxIconWidth = maxIconWidth;
    });
}

// Short aliases so each table row stays compact.
const auto C = Level::Classic;
const auto M = Level::Modern;
const auto D = Level::DarkShadow;

// Worked examples: PushLeft at scale 2 turns 100 × 10 contents into 142 × 37, and the widget-less
// push button at 1.5 grows 10 × 10 to 75 × 27. A tab-separated shortcut adds 24 to a menu item's
// width at scale 2, 80 to 104. Rows with {} as widget factory run with no widget.
const SizeRow sizeRows[] = {
    {"dark shadow push button at its minimum", D, 1.0, QStyle::CT_PushButton, makeOption<QStyleOptionButton>(),
     pushButton(), QSize(40, 16), fixed(76, 22)},
    {"modern push button at its minimum", M, 1.0, QStyle::CT_PushButton, makeOption<QStyleOptionButton>(),
     pushButton(), QSize(40, 16), fixed(76, 25)},
    {"PushLeft narrows one margin", C, 2.0, QStyle::CT_PushButton, makeOption<QStyleOptionButton>(),
     pushButton({{WidgetProperty::shape, QStringLiteral("PushLeft")}}), QSize(100, 10), fixed(142, 37)},
    {"push button without widget",
     C,
     1.5,
     QStyle::CT_PushButton,
     makeOption<QStyleOptionButton>(),
     {},
     QSize(10, 10),
     fixed(75, 27)},
    {"NoMargins", D, 2.0, QStyle::CT_PushButton, makeOption<QStyleOptionButton>(),
     pushButton({{WidgetProperty::noMargins, true}}), QSize(200, 10), fixed(208, 44)},
    {"combo box height odd",
     C,
     2.0,
     QStyle::CT_ComboBox,
     makeOption<QStyleOptionComboBox>(),
     {},
     QSize(50, 10),
     qtWidth(39)},
    {"twin combo is wider", M, 1.5, QStyle::CT_ComboBox, makeOption<QStyleOptionComboBox>(),
     makeWidget({{WidgetProperty::fixedWidthTwinCombo, true}}), QSize(50, 10),
     [](QSize qt, const QStyleOption*) { return QSize(qt.width() + 30, 35); }},
    {"splitter minimum", C, 2.0, QStyle::CT_Splitter, {}, {}, QSize(1, 1), fixed(3, 3)},
    {"dark shadow splitter", D, 2.0, QStyle::CT_Splitter, {}, {}, QSize(1, 1), fixed(3, 3)},
    {"horizontal progress bar",
     C,
     1.5,
     QStyle::CT_ProgressBar,
     progressBar(Qt::Horizontal),
     {},
     QSize(80, 10),
     qtWidth(28)},
    {"vertical progress bar",
     C,
     1.5,
     QStyle::CT_ProgressBar,
     progressBar(Qt::Vertical),
     {},
     QSize(10, 80),
     qtHeight(28)},
    {"progress bar without its option",
     C,
     1.5,
     QStyle::CT_ProgressBar,
     makeOption<QStyleOption>(),
     {},
     QSize(10, 80),
     qtSize()},
    {"menu bar item",
     C,
     2.0,
     QStyle::CT_MenuBarItem,
     makeOption<QStyleOptionMenuItem>(),
     {},
     QSize(30, 14),
     [](QSize qt, const QStyleOption*) { return qt + QSize(24, 12); }},
    {"empty menu bar item",
     C,
     2.0,
     QStyle::CT_MenuBarItem,
     makeOption<QStyleOptionMenuItem>(),
     {},
     QSize(0, 0),
     qtSize()},
    {"slider with ticks on both sides",
     C,
     1.0,
     QStyle::CT_Slider,
     slider(Qt::Horizontal, QSlider::TicksBothSides),
     {},
     QSize(80, 10),
     qtWidth(32)},
    {"modern vertical slider",
     M,
     1.0,
     QStyle::CT_Slider,
     slider(Qt::Vertical, QSlider::TicksBothSides),
     {},
     QSize(10, 80),
     qtHeight(15)},
    {"horizontal scroll bar",
     C,
     1.0,
     QStyle::CT_ScrollBar,
     slider(Qt::Horizontal),
     {},
     QSize(10, 10),
     fixed(49, 15)},
    {"modern scroll bar without side borders", M, 1.0, QStyle::CT_ScrollBar, slider(Qt::Vertical),
     makeWidget({{WidgetProperty::noScrollLeftBorder, true}, {WidgetProperty::noScrollRightBorder, true}}),
     QSize(10, 10), fixed(10, 25)},
    {"modern scroll bar without bottom border", M, 1.0, QStyle::CT_ScrollBar, slider(Qt::Horizontal),
     makeWidget({{WidgetProperty::noDownBorder, true}}), QSize(10, 10), fixed(25, 11)},
    {"size grip from its skin", C, 1.0, QStyle::CT_SizeGrip, {}, {}, QSize(1, 1), fixed(16, 16)},
    {"modern spin box",
     M,
     1.5,
     QStyle::CT_SpinBox,
     makeOption<QStyleOptionSpinBox>(),
     {},
     QSize(20, 10),
     [](QSize qt, const QStyleOption*) { return QSize(std::max(qt.width(), 93), 35); }},
    {"dark shadow spin box ignores Qt's width",
     D,
     1.5,
     QStyle::CT_SpinBox,
     makeOption<QStyleOptionSpinBox>(),
     {},
     QSize(500, 10),
     fixed(120, 33)},
    {"dark shadow spin box without its option",
     D,
     1.5,
     QStyle::CT_SpinBox,
     makeOption<QStyleOption>(),
     {},
     QSize(20, 10),
     qtSize()},
    {"tab width limited",
     D,
     1.0,
     QStyle::CT_TabBarTab,
     makeOption<QStyleOptionTab>(),
     {},
     QSize(400, 20),
     [](QSize qt, const QStyleOption*) { return QSize(std::min(qt.width(), 200), qt.height()); }},
    {"shaped tool button takes its icon size", C, 2.0, QStyle::CT_ToolButton, makeOption<QStyleOptionToolButton>(),
     toolButton(true, "", QToolButton::DelayedPopup), QSize(10, 10), fixed(20, 18)},
    {"menu button adds its indicator", C, 2.0, QStyle::CT_ToolButton, makeOption<QStyleOptionToolButton>(),
     toolButton(true, "", QToolButton::MenuButtonPopup), QSize(10, 10), fixed(44, 18)},
    {"icon-less tool button with text is Qt's", C, 2.0, QStyle::CT_ToolButton,
     makeOption<QStyleOptionToolButton>(), toolButton(false, "Go", QToolButton::DelayedPopup), QSize(10, 10),
     qtSize()},
    {"icon-less tool button without text", C, 2.0, QStyle::CT_ToolButton, makeOption<QStyleOptionToolButton>(),
     toolButton(false, "", QToolButton::DelayedPopup), QSize(10, 10), fixed(24, 24)},
    {"empty separator",
     C,
     2.0,
     QStyle::CT_MenuItem,
     menuOption(QStyleOptionMenuItem::Separator, ""),
     {},
     QSize(0, 0),
     fixed(28, 2)},
    {"modern empty separator",
     M,
     2.0,
     QStyle::CT_MenuItem,
     menuOption(QStyleOptionMenuItem::Separator, ""),
     {},
     QSize(0, 0),
     fixed(28, 3)},
    {"modern separator with text",
     M,
     1.0,
     QStyle::CT_MenuItem,
     menuOption(QStyleOptionMenuItem::Separator, "S"),
     {},
     QSize(10, 0),
     [](QSize, const QStyleOption* o) { return QSize(10 + 14 + 6, o->fontMetrics.lineSpacing() + 1); }},
    {"menu item",
     C,
     2.0,
     QStyle::CT_MenuItem,
     menuOption(QStyleOptionMenuItem::Normal, "Open"),
     {},
     QSize(40, 14),
     menuItem(80, 12)},
    {"menu item with shortcut",
     C,
     2.0,
     QStyle::CT_MenuItem,
     menuOption(QStyleOptionMenuItem::Normal, "Open\tCtrl+O"),
     {},
     QSize(40, 14),
     menuItem(104, 12)},
    {"icon menu item", C, 2.0, QStyle::CT_MenuItem, menuOption(QStyleOptionMenuItem::Normal, "Open", 30),
     makeWidget({{WidgetProperty::shape, QStringLiteral("IconMenu")}}), QSize(40, 14), menuItem(94, 12)},
    {"menu item without its option",
     C,
     2.0,
     QStyle::CT_MenuItem,
     makeOption<QStyleOption>(),
     {},
     QSize(40, 14),
     qtSize()},
};

// Runs every size row in turn, installing the row's level and scale. It compares the style's
// answer with the row's expectation applied to Qt's common answer for the same arguments.
TEST(ContentSizes, TableOverTheThreeLevels)
{
    for (const SizeRow& row : sizeRows) {
        // Labels any failure with the level name and the row text, since all rows share one loop.
        SCOPED_TRACE(std::string(levelName(row.level)) + " " + row.what);
        OrvelStyle* style = installLevel(row.level, row.scale);
        const OptionPtr option = optionFrom(row.option);
        // A widget is built only when the row has a factory. The unique_ptr keeps it alive until
        // the end of this iteration, past both sizeFromContents calls.
        const auto widget = row.widget ? row.widget() : nullptr;
        QWidget* target = targetOf(widget.get());
        // The qualified call skips the style's override, giving QCommonStyle's answer as the
        // baseline every expectation is derived from.
        const QSize qt = style->QCommonStyle::sizeFromContents(row.type, option.get(), row.contents, target);
        EXPECT_EQ(style->sizeFromContents(row.type, option.get(), row.contents, target),
                  row.expected(qt, option.get()));
    }
}

// Qt's size of the section without its icon, one pixel wider on each side
// for the label's inset.
TEST(ContentSizes, HeaderSectionLeavesNoRoomForTheIcon)
{
    const OrvelStyle* style = installLevel(Level::Classic, 1.0);
    QStyleOptionHeader header;
    header.text = QStringLiteral("Name");
    // A copy that differs only by the icon, so the comparison below isolates what the icon
    // changes.
    QStyleOptionHeader withIcon = header;
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::blue);
    withIcon.icon = QIcon(pixmap);
    const QSize contents(30, 12);
    EXPECT_EQ(style->sizeFromContents(QStyle::CT_HeaderSection, &withIcon, contents),
              style->QCommonStyle::sizeFromContents(QStyle::CT_HeaderSection, &header, contents) + QSize(2, 0));
}

// A modern section is 16 × scale high, or as high as Qt's section when its
// text needs more, and as wide as Qt's with the label's inset on each side.
TEST(ContentSizes, ModernHeaderSectionHoldsItsText)
{
    // fontPixels sets the header's font; height is the expected fixed height, or 0 where Qt's
    // taller height must win.
    struct Row {
        int fontPixels;
        int height;
    };
    // At scale 1.5 the fixed height is 16 × 1.5 = 24. A 6-pixel font fits within it, while a
    // 24-pixel font does not.
    const Row rows[] = {{6, 24}, {24, 0}};
    const OrvelStyle* style = installLevel(Level::Modern, 1.5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fontPixels);
        QFont font;
        font.setPixelSize(row.fontPixels);
        QStyleOptionHeader header;
        header.text = QStringLiteral("Name");
        header.fontMetrics = QFontMetrics(font);
        const QSize contents(40, 10);
        const QSize qt = style->QCommonStyle::sizeFromContents(QStyle::CT_HeaderSection, &header, contents);
        // Without a fixed height the row's font needs more than 24 pixels.
        const int height = row.height > 0 ? row.height : qt.height();
        // Checks the premise of each row: a fixed height must be positive, and where Qt's height
        // is used it must really exceed 24, or the second row would not cover the text case.
        EXPECT_GT(height, row.height > 0 ? 0 : 24);
        // The width is Qt's plus 2 in both rows, whichever height wins.
        EXPECT_EQ(style->sizeFromContents(QStyle::CT_HeaderSection, &header, contents),
                  QSize(qt.width() + 2, height));
    }
}

TEST(ContentSizes, ClassicSpinBoxHoldsTheContentsAndHasAnOddHeight)
{
    // Checked at three scales because the height rule truncates first and then sets the lowest
    // bit.
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const OrvelStyle* style = installLevel(Level::Classic, scale);
        QStyleOptionSpinBox spin;
        spin.frame = true;
        // A framed spin box with its edit field and both buttons, the full set of sub-controls.
        spin.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        const QSize contents(120, 10);
        const QSize size = style->sizeFromContents(QStyle::CT_SpinBox, &spin, contents);
        // The int conversion truncates before | 1 makes the value odd: 18 becomes 19 at scale 1,
        // 27 stays 27 at 1.5, and 36 becomes 37 at 2.
        const int height = int(18 * scale) | 1;
        const int frame = style->pixelMetric(QStyle::PM_SpinBoxFrameWidth);
        EXPECT_EQ(size.height(), height);
        // Only a lower bound on width: the contents plus the height plus one frame width on each
        // side, e.g. 120 + 19 + 2 × frame at scale 1.
        EXPECT_GE(size.width(), contents.width() + height + 2 * frame);
    }
}

TEST(ContentSizes, SizeGripOfAShortSkinIsNeverNegative)
{
    // At scale 2, a null skin (height 0) and a 3-pixel skin must both give a grip height of 0,
    // never a negative one.
    for (const int height : {0, 3}) {
        SCOPED_TRACE(height);
        const OrvelStyle* style = installLevel(Level::Classic, 2.0);
        // Stays a null pixmap when height is 0.
        QPixmap skin;
        if (height > 0) {
            skin = QPixmap(12, height);
            skin.fill(Qt::gray);
        }
        // Inserted after installLevel, keyed by this style's resource path plus the skin's file
        // name, so the answer below depends on this pixmap.
        QPixmapCache::insert(style->resourcePath() + QLatin1String("skin/statusbar-resizeico.png"), skin);
        // No option is passed; the size grip answer here rests only on the skin.
        const QSize size = style->sizeFromContents(QStyle::CT_SizeGrip, nullptr, QSize(1, 1));
        EXPECT_EQ(size.height(), 0);
    }
}

}  // namespace
