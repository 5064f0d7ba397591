// What tool buttons ask their style to draw: the palette Qt's common style
// gets for plain buttons, and the menu indicators of shaped buttons.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/RecordingStyle.h"

#include "orvellib/style/WidgetProperties.h"

#include <QStyleOptionToolButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// Puts Qt's style back (deleting the recording style) before the calls it
// records go away.
struct QtStyleAtEnd {
    // Locals are destroyed in reverse order, so declaring this after the StyleCalls it guards
    // makes it run first: Qt's style is back, and the recording style gone, while the calls it
    // wrote into are still alive.
    ~QtStyleAtEnd() { installQtStyle(); }
};

// An odd colour, set only as the option's HighlightedText, so a recorded palette role equals it
// only when the style copied the highlighted-text brush into that role.
const QBrush highlighted(QColor(1, 2, 3));

// A role counts as highlighted only when the Active, Inactive and Disabled groups all hold the
// brush, so a copy into just one group still reads as false.
bool inAllGroups(const QPalette& palette, QPalette::ColorRole role, const QBrush& brush)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (palette.brush(group, role) != brush)
            return false;
    return true;
}

// Where the drawn button lives.
enum class Host { Parent, NoParent, NoWidget };

// One drawing case: parentShape goes on the parent widget's shape property; highlightedText and
// highlightedArrow are the expected answers for the label palette's ButtonText and Dark roles.
struct PlainRow {
    const char* what;
    Host host;
    const char* parentShape;
    QStyle::State state;
    bool menu;
    bool highlightedText;
    bool highlightedArrow;
};

// Hovered text turns to the highlighted-text colour; so does the menu arrow of
// a hovered tool-bar button and of every top-bar button; disabled buttons
// keep their palette, and a button without parent reads no parent shape.
TEST(PlainToolButton, PaletteForQtsDrawing)
{
    using S = QStyle;
    // "on" is enabled without hover; the disabled row below passes MouseOver without
    // State_Enabled, so hover alone must not highlight anything.
    const S::State on = S::State_Enabled;
    const S::State hover = S::State_Enabled | S::State_MouseOver;
    // Read across: the text follows hover whenever enabled; the arrow is highlighted on every
    // enabled top-bar button with a menu and on a tool-bar button only while hovered; without a
    // menu there is no arrow to highlight.
    const PlainRow rows[] = {
        {"hovered, no shape", Host::Parent, "", hover, true, true, false},
        {"idle on a top bar", Host::Parent, Shape::TopBar, on, true, false, true},
        {"hovered on a top bar", Host::Parent, Shape::TopBar, hover, true, true, true},
        {"top bar without menu", Host::Parent, Shape::TopBar, hover, false, true, false},
        {"idle on a tool bar", Host::Parent, Shape::ToolBar, on, true, false, false},
        {"hovered on a tool bar", Host::Parent, Shape::ToolBar, hover, true, true, true},
        {"disabled hovered on a top bar", Host::Parent, Shape::TopBar, S::State_MouseOver, true, false, false},
        {"no parent", Host::NoParent, "", hover, true, true, false},
        {"no widget", Host::NoWidget, "", hover, true, true, false},
    };
    // Every row is expected to give the same answer on all three levels.
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        for (const PlainRow& row : rows) {
            StyleCalls calls;
            const QtStyleAtEnd restore;
            // Scale 1; everything the style draws from here on is recorded into calls.
            OrvelStyle* style = installRecordingLevel(level, 1, calls);
            QWidget parent;
            // For the NoParent and NoWidget rows the shape set here is unreachable from the drawn
            // widget, which is how they check that a missing parent or widget reads no shape.
            parent.setProperty(WidgetProperty::shape, QString::fromLatin1(row.parentShape));
            // Owned and deleted by parent; loose has no parent at all.
            auto* child = new QToolButton(&parent);
            QToolButton loose;
            const QWidget* widget = row.host == Host::Parent ? child
                : row.host == Host::NoParent                 ? &loose
                                                             : nullptr;
            QStyleOptionToolButton o;
            o.rect = QRect(0, 0, 40, 24);
            o.state = row.state;
            o.palette.setBrush(QPalette::HighlightedText, highlighted);
            // The menu sub-control is asked for too, so the menu arrow can be drawn when features
            // allow it.
            o.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
            // HasMenu with MenuButtonPopup gives the button a separate menu part; the "top bar
            // without menu" row turns both off.
            o.features = row.menu ? QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup
                                  : QStyleOptionToolButton::None;
            o.text = QStringLiteral("Tool");
            o.toolButtonStyle = Qt::ToolButtonTextOnly;
            QImage image = canvas(o.rect.size());
            QPainter painter(&image);
            style->drawComplexControl(QStyle::CC_ToolButton, &o, &painter, widget);
            const std::string where = std::string(levelName(level)) + ": " + row.what;
            const StyleCalls::Control* label = nullptr;
            // If several labels were recorded, the last one is the one checked.
            for (const auto& control : calls.controls)
                if (control.element == QStyle::CE_ToolButtonLabel)
                    label = &control;
            // An ASSERT failure returns from the whole test, so the remaining rows and levels are
            // skipped.
            ASSERT_NE(label, nullptr) << where;
            EXPECT_EQ(inAllGroups(label->palette, QPalette::ButtonText, highlighted), row.highlightedText)
                << where;
            // The Dark role is where this test looks for the menu arrow's colour.
            EXPECT_EQ(inAllGroups(label->palette, QPalette::Dark, highlighted), row.highlightedArrow) << where;
        }
    }
}

// Takes inclusive corner pixels, so edges(26, 26, 31, 31) is a 6 × 6 square whose bottom-right
// pixel is (31, 31).
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// panelState is a mask: the recorded panel passes if it has at least these flags, whatever else it
// has.
struct MenuRow {
    const char* what;
    const char* shape;
    bool menuButton;
    QStyle::State state;
    QStyle::SubControls active;
    bool panel;                // the menu button's panel is drawn
    QStyle::State panelState;  // flags the panel's state must have
};

// The corner mark of a shape with a menu and no menu button.
TEST(ShapedToolButton, CornerMenuIndicator)
{
    // The button is 32 × 32 at scale 1 and 64 × 64 at scale 2.
    for (const double scale : {1.0, 2.0}) {
        for (const char* shape : {Shape::None, Shape::ToolType, Shape::ToolButton, Shape::AboutButton}) {
            StyleCalls calls;
            const QtStyleAtEnd restore;
            OrvelStyle* style = installRecordingLevel(Level::Modern, scale, calls);
            QToolButton button;
            button.setProperty(WidgetProperty::shape, QString::fromLatin1(shape));
            QStyleOptionToolButton o;
            o.rect = QRect(0, 0, int(32 * scale), int(32 * scale));
            o.state = QStyle::State_Enabled;
            // Only SC_ToolButton and HasMenu without MenuButtonPopup: a menu but no menu button,
            // which is the case the corner mark covers.
            o.subControls = QStyle::SC_ToolButton;
            o.features = QStyleOptionToolButton::HasMenu;
            QImage image = canvas(o.rect.size());
            QPainter painter(&image);
            style->drawComplexControl(QStyle::CC_ToolButton, &o, &painter, &button);
            const auto arrows = calls.primitivesOf(QStyle::PE_IndicatorArrowDown);
            // Wrapping in QByteArray compares the texts, not the pointers.
            if (QByteArray(shape) == Shape::None) {
                EXPECT_TRUE(arrows.empty()) << scale;
                continue;
            }
            ASSERT_EQ(arrows.size(), 1u) << shape << " at " << scale;
            // A square flush with the bottom-right pixel: 6 × 6 from (26, 26) at scale 1, 12 × 12
            // from (52, 52) at scale 2.
            EXPECT_EQ(arrows[0].rect, scale == 1.0 ? edges(26, 26, 31, 31) : edges(52, 52, 63, 63)) << shape;
        }
    }
}

// The menu button's panel shows when raised, sunken or checked; an
// auto-raised button shows it raised only while hovered; pressing the menu
// part sinks it. The arrow sits one pixel inside the menu part.
TEST(ShapedToolButton, MenuButtonPanelAndArrow)
{
    using S = QStyle;
    // Shapes vary across rows but each row's expectation depends only on its state and active
    // sub-control.
    const MenuRow rows[] = {
        {"plain", Shape::ToolButton, true, S::State_Enabled, S::SC_None, false, S::State_None},
        {"raised", Shape::ToolButton, true, S::State_Enabled | S::State_Raised, S::SC_None, true, S::State_Raised},
        {"auto-raised idle", Shape::ToolType, true, S::State_Enabled | S::State_Raised | S::State_AutoRaise,
         S::SC_None, false, S::State_None},
        {"auto-raised hovered", Shape::None, true,
         S::State_Enabled | S::State_Raised | S::State_AutoRaise | S::State_MouseOver, S::SC_None, true,
         S::State_Raised},
        {"menu pressed", Shape::AboutButton, true, S::State_Enabled, S::SC_ToolButtonMenu, true, S::State_Sunken},
        {"checked", Shape::ToolButton, true, S::State_Enabled | S::State_On, S::SC_None, true, S::State_On},
    };
    for (const MenuRow& row : rows) {
        StyleCalls calls;
        const QtStyleAtEnd restore;
        // Classic level at scale 1 for every row.
        OrvelStyle* style = installRecordingLevel(Level::Classic, 1, calls);
        QToolButton button;
        button.setProperty(WidgetProperty::shape, QString::fromLatin1(row.shape));
        QStyleOptionToolButton o;
        o.rect = QRect(0, 0, 48, 32);
        o.state = row.state;
        o.subControls = S::SC_ToolButton | S::SC_ToolButtonMenu;
        // SC_ToolButtonMenu here marks the menu part as the one being pressed.
        o.activeSubControls = row.active;
        o.features = QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup;
        // Asked for before drawing, with no widget, and used as the expected place of both the
        // arrow and the menu panel.
        const QRect menuRect = style->subControlRect(S::CC_ToolButton, &o, S::SC_ToolButtonMenu);
        ASSERT_TRUE(menuRect.isValid());
        QImage image = canvas(o.rect.size());
        QPainter painter(&image);
        style->drawComplexControl(S::CC_ToolButton, &o, &painter, &button);

        const auto arrows = calls.primitivesOf(S::PE_IndicatorArrowDown);
        ASSERT_EQ(arrows.size(), 1u) << row.what;
        // One pixel in from the left, top and bottom, right edge kept: a menu part from (36, 0) to
        // (47, 31) would give an arrow from (37, 1) to (47, 30).
        EXPECT_EQ(arrows[0].rect, menuRect.adjusted(1, 1, 0, -1)) << row.what;
        // Only a panel exactly on the menu part counts; the body's panel covers a different rect
        // and is ignored.
        const auto panels = calls.primitivesOf(S::PE_PanelButtonTool);
        const StyleCalls::Primitive* panel = nullptr;
        for (const auto& p : panels)
            if (p.rect == menuRect)
                panel = &p;
        EXPECT_EQ(panel != nullptr, row.panel) << row.what;
        if (panel) {
            // Masking keeps only the expected flags, so extra state flags on the panel do not fail
            // the row.
            EXPECT_EQ(panel->state & row.panelState, row.panelState) << row.what;
        }
    }
}

}  // namespace
