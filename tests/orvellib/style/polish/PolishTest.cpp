// Widget and application polishing of the three drawing levels.
#include "tests/orvellib/style/harness/MessageCapture.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// Each level runs all three rows, and installLevel is called again for every row. "naturalSize"
// compares against the icon's actual size requested at up to 512 × 512, so it is the icon's own
// size for any icon smaller than that.
TEST(Polish, ShapedButtonsGetTheirIconAndItsSize)
{
    struct Row {
        const char* what;
        QVariant iconSize;
        const char* shape;
        bool naturalSize;  // otherwise the explicit size, or Qt's default
    };
    const Row rows[] = {
        {"natural size without orvelIconSize", QVariant(), "ToolButton", true},
        {"explicit size", QSize(20, 22), "ToolButton", false},
        {"unshaped keeps its size", QVariant(), "", false},
    };
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(levelName(level)) + " " + row.what);
            OrvelStyle* style = installLevel(level, 1.0);
            QPushButton button;
            // Read before any property is set, so it is QPushButton's size as Qt gives it, which
            // the unshaped row must keep.
            const QSize defaultSize = button.iconSize();
            button.setProperty(WidgetProperty::icon, QStringLiteral("std/MessageBoxWarning"));
            button.setProperty(WidgetProperty::iconSize, row.iconSize);
            button.setProperty(WidgetProperty::shape, QString::fromLatin1(row.shape));
            style->polish(&button);
            ASSERT_FALSE(button.icon().isNull());
            if (row.naturalSize)
                EXPECT_EQ(button.iconSize(), button.icon().actualSize(QSize(512, 512)));
            else if (row.iconSize.isValid())
                EXPECT_EQ(button.iconSize(), row.iconSize.toSize());
            else
                EXPECT_EQ(button.iconSize(), defaultSize);
        }
    }
}

// On Modern and DarkShadow, a combo box becomes weight 75 (Qt's Bold) unless unBoldFont is set,
// which gives 50 (Normal). Classic leaves the application font's weight. Unpolishing a modern bold
// box sets 50, not the weight it had before polish.
TEST(Polish, ModernFontsAreBoldUnlessAskedNot)
{
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        SCOPED_TRACE(levelName(level));
        OrvelStyle* style = installLevel(level, 1.0);
        QComboBox bold;
        QComboBox normal;
        normal.setProperty(WidgetProperty::unBoldFont, true);
        style->polish(&bold);
        style->polish(&normal);
        EXPECT_EQ(bold.font().weight(), level == Level::Classic ? QFont().weight() : 75);
        EXPECT_EQ(normal.font().weight(), level == Level::Classic ? QFont().weight() : 50);
        if (level != Level::Classic) {
            style->unpolish(&bold);
            EXPECT_EQ(bold.font().weight(), 50);
        }
    }
}

// After unpolish, a tool button keeps WA_Hover while a push button loses it, on all three levels.
TEST(Polish, ToolButtonsKeepHoverTrackingWhenUnpolished)
{
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        SCOPED_TRACE(levelName(level));
        OrvelStyle* style = installLevel(level, 1.0);
        QToolButton tool;
        QPushButton push;
        style->polish(&tool);
        style->polish(&push);
        EXPECT_TRUE(tool.testAttribute(Qt::WA_Hover));
        EXPECT_TRUE(push.testAttribute(Qt::WA_Hover));
        style->unpolish(&tool);
        style->unpolish(&push);
        EXPECT_TRUE(tool.testAttribute(Qt::WA_Hover));
        EXPECT_FALSE(push.testAttribute(Qt::WA_Hover));
    }
}

// ensurePolished polishes through the style that installLevel put in place, not through a direct
// polish call. The last check shows that installing another level changes the frame of a widget
// that is already polished, with no polish call in between.
TEST(Polish, DarkShadowTextEditsLoseTheirFrameUntilTheStyleIsReplaced)
{
    installLevel(Level::DarkShadow, 1.0);
    QTextEdit plain;
    QTextEdit framed;
    framed.setProperty(WidgetProperty::frameNeed, true);
    plain.ensurePolished();
    framed.ensurePolished();
    EXPECT_EQ(plain.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(framed.frameShape(), QFrame::StyledPanel);

    installLevel(Level::Classic, 1.0);
    EXPECT_EQ(plain.frameShape(), QFrame::Panel);
}

// A tab widget, and any widget with contextUI, gets its Window colour set to Base in each of the
// Active, Inactive and Disabled groups.
TEST(Polish, DarkShadowTabWidgetsTakeBaseAsWindow)
{
    OrvelStyle* style = installLevel(Level::DarkShadow, 1.0);
    QTabWidget tabs;
    QWidget context;
    context.setProperty(WidgetProperty::contextUI, true);
    style->polish(&tabs);
    style->polish(&context);
    for (const QWidget* widget : {static_cast<QWidget*>(&tabs), &context})
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(widget->palette().color(group, QPalette::Window), widget->palette().color(QPalette::Base));
}

// The text colour is read before polish. Classic then forces white window text on a TopBar, while
// Modern keeps the colour the frame had.
TEST(Polish, TopBarsLoseMarginsAndFrame)
{
    for (const Level level : {Level::Classic, Level::Modern}) {
        SCOPED_TRACE(levelName(level));
        OrvelStyle* style = installLevel(level, 1.0);
        QFrame bar;
        bar.setFrameStyle(QFrame::Box | QFrame::Raised);
        bar.setContentsMargins(4, 4, 4, 4);
        bar.setProperty(WidgetProperty::shape, QStringLiteral("TopBar"));
        const QColor text = bar.palette().color(QPalette::WindowText);
        style->polish(&bar);
        EXPECT_EQ(bar.contentsMargins(), QMargins());
        EXPECT_EQ(bar.frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(bar.autoFillBackground());
        EXPECT_EQ(bar.palette().color(QPalette::WindowText), level == Level::Classic ? QColor(Qt::white) : text);
    }
}

// Unpolish must return the spin box to Qt's default alignment, left and vertically centred, and
// make the group box not flat again.
TEST(Polish, ModernSpinBoxesAreCentredAndGroupBoxesFlat)
{
    OrvelStyle* style = installLevel(Level::Modern, 1.0);
    QSpinBox spin;
    QGroupBox group;
    style->polish(&spin);
    style->polish(&group);
    EXPECT_EQ(spin.alignment(), Qt::AlignCenter);
    EXPECT_TRUE(group.isFlat());
    style->unpolish(&spin);
    style->unpolish(&group);
    EXPECT_EQ(spin.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(group.isFlat());
}

// The line edit of an editable combo box keeps 2 pixels at the scale beside
// its text, Qt's 2 and what the style adds; the margins go when the style
// does. Line edits of their own keep what the application gave them.
TEST(Polish, ComboBoxLineEditsKeepTheirMarginAtTheScale)
{
    struct Row {
        Level level;
        double scale;
        int margin;
    };
    // Each row gives the horizontal margin the style adds at a level and scale: 0, 1 and 2 for
    // Modern at 1.0, 1.5 and 2.0, and 4 for Classic at 3.0. The vertical margins stay 0.
    const Row rows[] = {
        {Level::Modern, 1.0, 0},     {Level::Modern, 1.5, 1},  {Level::Modern, 2.0, 2},
        {Level::DarkShadow, 2.0, 2}, {Level::Classic, 2.0, 2}, {Level::Classic, 3.0, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << levelName(row.level) << " @" << row.scale);
        installLevel(row.level, row.scale);
        QComboBox box;
        box.setEditable(true);
        QLineEdit own;
        // Margins of 7 on a stand-alone line edit must come through polishing unchanged.
        own.setTextMargins(7, 0, 7, 0);
        box.ensurePolished();
        own.ensurePolished();
        EXPECT_EQ(box.lineEdit()->textMargins(), QMargins(row.margin, 0, row.margin, 0));
        EXPECT_EQ(own.textMargins(), QMargins(7, 0, 7, 0));
        // Installing Classic at 1.0 must take away the margin of the level before, leaving zero
        // margins.
        installLevel(Level::Classic, 1.0);
        EXPECT_EQ(box.lineEdit()->textMargins(), QMargins());
    }
}

// Text margins an application gives a combo box's line edit stay through
// changes of style and scale: each style adds its own margin to them and
// takes only that away again. Margins the application sets anew while a
// style is in place are its own from then on.
TEST(Polish, ComboBoxLineEditKeepsTheApplicationsMargins)
{
    struct Step {
        Level level;
        double scale;
        int applicationMargin;  // set while the style is in place; 0 keeps them
        QMargins margins;
    };
    // Starting from 10, 3, 10, 4, Modern at 2.0 gives 12 (+2), Modern at 1.0 gives 10, DarkShadow
    // at 3.0 gives 14 (+4), and Classic at 2.0 gives 12. The application then sets 5 under Classic
    // at 2.0, which reads back as exactly 5. After that, Modern at 2.0 adds 2 to give 7, and
    // Classic at 1.0 returns to 5. The top and bottom, 3 and 4, never change.
    const Step steps[] = {
        {Level::Modern, 2.0, 0, QMargins(12, 3, 12, 4)},  {Level::Modern, 1.0, 0, QMargins(10, 3, 10, 4)},
        {Level::Classic, 1.0, 0, QMargins(10, 3, 10, 4)}, {Level::DarkShadow, 3.0, 0, QMargins(14, 3, 14, 4)},
        {Level::Classic, 2.0, 0, QMargins(12, 3, 12, 4)}, {Level::Classic, 2.0, 5, QMargins(5, 3, 5, 4)},
        {Level::Modern, 2.0, 0, QMargins(7, 3, 7, 4)},    {Level::Classic, 1.0, 0, QMargins(5, 3, 5, 4)},
    };
    installLevel(Level::Classic, 1.0);
    QComboBox box;
    box.setEditable(true);
    // The application's margins are set before the first polish, under a level that adds nothing
    // horizontally at scale 1.0.
    box.lineEdit()->setTextMargins(10, 3, 10, 4);
    box.ensurePolished();
    EXPECT_EQ(box.lineEdit()->textMargins(), QMargins(10, 3, 10, 4));
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << levelName(step.level) << " @" << step.scale);
        installLevel(step.level, step.scale);
        // A zero applicationMargin leaves the line edit alone, so only the change of style acts on
        // it.
        if (step.applicationMargin > 0)
            box.lineEdit()->setTextMargins(step.applicationMargin, 3, step.applicationMargin, 4);
        EXPECT_EQ(box.lineEdit()->textMargins(), step.margins);
    }
}

TEST(Polish, DarkShadowPreloadsItsTopBarArrowsAndSkipsMissingOnesSilently)
{
    // The capture is created before installLevel, so any message printed while installing the
    // level would show up in messages().
    const MessageCapture capture;
    installLevel(Level::DarkShadow, 1.0);
    EXPECT_EQ(capture.messages(), QStringList());
    QPixmap arrow;
    // The cache is keyed by the resource path. The topbar arrow must already be in the cache after
    // install, and the components one must not be.
    EXPECT_TRUE(
        QPixmapCache::find(QStringLiteral(":/Styles/ModernDarkShadow/topbar/arrow_down-normal.svg"), &arrow));
    EXPECT_FALSE(
        QPixmapCache::find(QStringLiteral(":/Styles/ModernDarkShadow/components/arrow_down-normal.svg"), &arrow));
}

}  // namespace
