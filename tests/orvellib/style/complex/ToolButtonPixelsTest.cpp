// Tool buttons by their pixels: tab-bar arrows, shaped backgrounds, the
// "AboutButton" label, the glow behind hovered text and the focus frames.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ExtendedColor.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/WidgetProperties.h"

#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvel::Style;

namespace {

// The font is set on the painter before drawing, since text-drawing cases below pass their own
// font.
QImage drawnButton(const OrvelStyle& style, const QStyleOptionToolButton& option, const QWidget* widget,
                   const QFont& font = QFont())
{
    QImage image = canvas(option.rect.size());
    QPainter painter(&image);
    painter.setFont(font);
    style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, widget);
    return image;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// An invalid QColor is the fallback when the id is not found.
QColor extended(const OrvelStyle& style, int id)
{
    return lookupExtendedColor(*style.extendedPalette(), id, QColor());
}

// lighter is the QColor::lighter factor, 100 leaving the colour unchanged; 0 marks the disabled
// row, which mixes instead.
struct ArrowStateRow {
    const char* what;
    QStyle::State state;
    int lighter;  // 0: disabled
};

// A 16 × 24 left arrow: the frame keeps two pixels off the bottom, the arrow
// points left from the centre of the frame, lighter while hovered and half
// faded into the background while disabled.
TEST(TabBarArrowButton, ColoursByState)
{
    using S = QStyle;
    // Pressed or checked only counts while hovered here: both give 120 against 110 for hover
    // alone.
    const ArrowStateRow rows[] = {
        {"idle", S::State_Enabled, 100},
        {"hovered", S::State_Enabled | S::State_MouseOver, 110},
        {"hovered and pressed", S::State_Enabled | S::State_MouseOver | S::State_Sunken, 120},
        {"hovered and checked", S::State_Enabled | S::State_MouseOver | S::State_On, 120},
        {"disabled", S::State_MouseOver, 0},
    };
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        const OrvelStyle* style = installLevel(level, 1);
        QTabBar bar;
        // The button's parent is a QTabBar; every expected colour below is that of the tab-bar
        // arrow.
        auto* button = new QToolButton(&bar);
        button->setArrowType(Qt::LeftArrow);
        QPalette own = button->palette();
        // Window is set on the widget's own palette while the option gets the standard palette, so
        // the check tells which palette the classic level reads.
        own.setColor(QPalette::Window, QColor(40, 90, 140));
        button->setPalette(own);
        for (const ArrowStateRow& row : rows) {
            QStyleOptionToolButton o;
            o.rect = QRect(0, 0, 16, 24);
            o.state = row.state;
            o.palette = style->standardPalette();
            const QImage image = drawnButton(*style, o, button);
            const QColor arrow = extended(*style, ExtendedColorId::SliderArrow);
            const QColor background = level == Level::Classic
                ? own.color(QPalette::Window)
                : extended(*style, ExtendedColorId::ButtonNormalColor);
            // Disabled arrows are mixed 50 with the background and the fill stays as it is.
            const QColor wantArrow = row.lighter ? arrow.lighter(row.lighter) : mixColors(arrow, background, 50);
            const QColor wantFill = row.lighter ? background.lighter(row.lighter) : background;
            const std::string where = std::string(levelName(level)) + " " + row.what;
            // The frame is edges(0, 0, 14, 21) with its middle near (7, 10): the left tip is two
            // pixels left of it at (5, 10), and (4, 10) is just past the tip.
            EXPECT_EQ(at(image, 5, 10).rgb(), wantArrow.rgb()) << where << ": tip";
            EXPECT_EQ(at(image, 8, 7).rgb(), wantArrow.rgb()) << where << ": base of the arrow";
            EXPECT_EQ(at(image, 4, 10).rgb(), wantFill.rgb()) << where << ": beside the tip";
            EXPECT_EQ(at(image, 0, 0).rgb(), o.palette.color(QPalette::Active, QPalette::Midlight).rgb()) << where;
            // Row 23 lies below the frame's bottom row 21, so it keeps the canvas colour.
            EXPECT_EQ(at(image, 8, 23), canvasColour) << where << ": bottom row stays free";
        }
    }
    // Restores Qt's style once all levels have run.
    installQtStyle();
}

TEST(TabBarArrowButton, ArrowPointsByType)
{
    // Each tip is two pixels from (7, 10) along the arrow, or one upward for UpArrow.
    const struct {
        Qt::ArrowType type;
        QPoint tip;
    } rows[] = {
        {Qt::LeftArrow, QPoint(5, 10)},
        {Qt::RightArrow, QPoint(9, 10)},
        {Qt::UpArrow, QPoint(7, 8)},
        {Qt::DownArrow, QPoint(7, 12)},
    };
    const OrvelStyle* style = installLevel(Level::Modern, 1);
    const QColor arrow = extended(*style, ExtendedColorId::SliderArrow);
    QTabBar bar;
    // One button is reused; only its arrow type changes between rows.
    auto* button = new QToolButton(&bar);
    for (const auto& row : rows) {
        button->setArrowType(row.type);
        QStyleOptionToolButton o;
        o.rect = QRect(0, 0, 16, 24);
        o.state = QStyle::State_Enabled;
        const QImage image = drawnButton(*style, o, button);
        EXPECT_EQ(at(image, row.tip.x(), row.tip.y()).rgb(), arrow.rgb()) << row.type;
        // One pixel further along the arrow's direction is the background.
        const QPoint beyond = row.tip + (row.tip - QPoint(7, 10)) / 2;
        EXPECT_NE(at(image, beyond.x(), beyond.y()).rgb(), arrow.rgb()) << row.type;
    }
    installQtStyle();
}

// A plain pixmap icon of one colour.
QIcon squareIcon(const QColor& colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

enum class Background { Panel, WindowFill, Nothing };

struct BackgroundRow {
    const char* what;
    Level level;
    const char* shape;
    bool icon;
    const char* text;
    bool autoFill;
    Background expected;
};

// Tool shapes and empty buttons get the tool-button panel; icon and text
// buttons of the other shapes show their widget's background when it fills
// it, except on the dark-shadow level.
TEST(ShapedToolButton, Background)
{
    const QColor window(10, 200, 30);
    // Every row uses a 40 × 40 button with text under the icon; only level, shape, icon, text and
    // auto-fill change.
    const BackgroundRow rows[] = {
        {"empty tool button", Level::Classic, Shape::ToolButton, false, "", false, Background::Panel},
        {"empty tool button", Level::Modern, Shape::ToolButton, false, "", false, Background::Panel},
        {"empty tool button", Level::DarkShadow, Shape::ToolButton, false, "", false, Background::Panel},
        {"tool type with icon", Level::Modern, Shape::ToolType, true, "", true, Background::Panel},
        {"empty none", Level::Classic, Shape::None, false, "", true, Background::Panel},
        {"none with icon", Level::Classic, Shape::None, true, "", true, Background::WindowFill},
        {"none with icon", Level::Modern, Shape::None, true, "", true, Background::WindowFill},
        {"none with icon", Level::DarkShadow, Shape::None, true, "", true, Background::Nothing},
        {"none with icon, no fill", Level::Modern, Shape::None, true, "", false, Background::Nothing},
        {"about with text", Level::Classic, Shape::AboutButton, false, "About", true, Background::WindowFill},
    };
    for (const BackgroundRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, 1);
        QToolButton button;
        button.setProperty(WidgetProperty::shape, QString::fromLatin1(row.shape));
        button.setAutoFillBackground(row.autoFill);
        QPalette own = button.palette();
        // The widget's own Window colour, not the option's, is what a filled background should
        // show.
        own.setColor(QPalette::Window, window);
        button.setPalette(own);
        QStyleOptionToolButton o;
        o.rect = QRect(0, 0, 40, 40);
        o.state = QStyle::State_Enabled;
        o.palette = style->standardPalette();
        o.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
        o.text = QString::fromLatin1(row.text);
        if (row.icon)
            o.icon = squareIcon(Qt::blue);
        const QImage image = drawnButton(*style, o, &button);
        const std::string where = std::string(levelName(row.level)) + " " + row.what;
        switch (row.expected) {
        // The expected panel is drawn alone with the same option and widget; pixel (20, 2) is
        // above the centred icon, and with no icon the whole image must match, so nothing else may
        // be drawn.
        case Background::Panel: {
            QImage panel = canvas(o.rect.size());
            QPainter painter(&panel);
            style->drawPrimitive(QStyle::PE_PanelButtonTool, &o, &painter, &button);
            painter.end();
            EXPECT_EQ(at(image, 20, 2), at(panel, 20, 2)) << where;
            if (!row.icon) {
                EXPECT_EQ(image, panel) << where;
            }
            break;
        }
        case Background::WindowFill:
            // Pixel (2, 2) is a corner outside any icon, so it shows only the background.
            EXPECT_EQ(at(image, 2, 2), window) << where;
            break;
        case Background::Nothing:
            EXPECT_EQ(at(image, 2, 2), canvasColour) << where;
            break;
        }
    }
    installQtStyle();
}

// White text at the bottom centre, int(10 × scale) pixels above the bottom.
TEST(ShapedToolButton, AboutButtonLabel)
{
    for (const double scale : {1.0, 2.0}) {
        const OrvelStyle* style = installLevel(Level::Modern, scale);
        QToolButton button;
        button.setProperty(WidgetProperty::shape, QString::fromLatin1(Shape::AboutButton));
        QStyleOptionToolButton o;
        o.rect = QRect(0, 0, 120, 60);
        o.state = QStyle::State_Enabled;
        o.palette = style->standardPalette();
        // ButtonText is black so that any black pixel would show the style used it instead of
        // white.
        o.palette.setColor(QPalette::ButtonText, Qt::black);
        o.toolButtonStyle = Qt::ToolButtonTextOnly;
        o.text = QStringLiteral("About");
        const QImage image = drawnButton(*style, o, &button, sharpFont(14));
        const QRect text = pixelsOf(image, Qt::white);
        ASSERT_FALSE(text.isNull()) << scale;
        EXPECT_TRUE(pixelsOf(image, Qt::black).isNull()) << scale;
        // 59 is the last row of the 60-high button: the text ends no lower than row 49 at scale 1
        // and 39 at scale 2.
        const int lowest = 59 - int(10 * scale);
        EXPECT_LE(text.bottom(), lowest) << scale;
        // The glyph box may end up to a descent and one pixel higher, which leaves room for the
        // baseline placement of the text.
        EXPECT_GE(text.bottom(), lowest - QFontMetrics(sharpFont(14)).descent() - 1) << scale;
        // Centred within two pixels of x 60, the button's middle.
        EXPECT_LE(std::abs(text.center().x() - 60), 2) << scale;
    }
    installQtStyle();
}

struct GlowRow {
    const char* what;
    Level level;
    double scale;
    QStyle::State state;
    const char* shape;
    Qt::ToolButtonStyle buttonStyle;
    bool glows;
};

// The glow is the only difference between a hovered and an idle text-only
// "None" button; it reaches less than e + 1 pixels beyond the glyphs.
TEST(ShapedToolButton, GlowBehindHoveredTextOnly)
{
    using S = QStyle;
    const S::State hover = S::State_Enabled | S::State_MouseOver;
    const GlowRow rows[] = {
        {"hovered", Level::Classic, 1, hover, Shape::None, Qt::ToolButtonTextOnly, true},
        {"hovered", Level::Modern, 1, hover, Shape::None, Qt::ToolButtonTextOnly, true},
        {"hovered", Level::DarkShadow, 2, hover, Shape::None, Qt::ToolButtonTextOnly, true},
        {"disabled", Level::Modern, 1, S::State_MouseOver, Shape::None, Qt::ToolButtonTextOnly, false},
        {"about button", Level::Modern, 1, hover, Shape::AboutButton, Qt::ToolButtonTextOnly, false},
        {"beside icon", Level::Classic, 1, hover, Shape::None, Qt::ToolButtonTextBesideIcon, false},
    };
    for (const GlowRow& row : rows) {
        const OrvelStyle* style = installLevel(row.level, row.scale);
        QToolButton button;
        button.setProperty(WidgetProperty::shape, QString::fromLatin1(row.shape));
        QStyleOptionToolButton o;
        o.rect = QRect(0, 0, 100, 40);
        o.palette = style->standardPalette();
        o.palette.setColor(QPalette::BrightText, Qt::red);
        o.toolButtonStyle = row.buttonStyle;
        o.text = QStringLiteral("Glow");
        o.font = sharpFont(14);
        // Only MouseOver is taken away for the idle drawing, so the disabled row lacks
        // State_Enabled in both drawings.
        o.state = row.state & ~S::State_MouseOver;
        const QImage idle = drawnButton(*style, o, &button, o.font);
        o.state = row.state;
        const QImage hovered = drawnButton(*style, o, &button, o.font);
        const std::string where = std::string(levelName(row.level)) + " " + row.what;
        // Rows without glow must come out pixel for pixel the same hovered or not.
        if (!row.glows) {
            EXPECT_EQ(hovered, idle) << where;
            continue;
        }
        QRect glow;
        // The bounding box of every pixel that hover changed.
        for (int y = 0; y < idle.height(); ++y)
            for (int x = 0; x < idle.width(); ++x)
                if (idle.pixel(x, y) != hovered.pixel(x, y))
                    glow |= QRect(x, y, 1, 1);
        ASSERT_FALSE(glow.isNull()) << where;
        // 5 pixels at scale 1, 10 at scale 2.
        const int reach = qRound(5 * row.scale);
        const QRect glyphs = inkOf(idle);
        EXPECT_TRUE(glyphs.adjusted(-reach, -reach, reach, reach).contains(glow)) << where;
        // The changed area must cover the glyphs' centre, not only lie within reach of them.
        EXPECT_TRUE(glow.contains(glyphs.center())) << where;
    }
    installQtStyle();
}

// Focused modern buttons: the shaped ones a rounded frame at 0.7 opacity,
// the plain ones a square 2-pixel frame; the classic level draws neither.
TEST(ToolButtonFocus, FrameByLevelAndCase)
{
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        for (const bool shaped : {false, true}) {
            const OrvelStyle* style = installLevel(level, 1);
            QToolButton button;
            if (shaped)
                button.setProperty(WidgetProperty::shape, QString::fromLatin1(Shape::ToolButton));
            QStyleOptionToolButton o;
            o.rect = QRect(0, 0, 40, 30);
            o.palette = style->standardPalette();
            o.state = QStyle::State_Enabled;
            const QImage idle = drawnButton(*style, o, &button);
            // Focus is the only difference between the two drawings.
            o.state |= QStyle::State_HasFocus;
            const QImage focused = drawnButton(*style, o, &button);
            const std::string where = std::string(levelName(level)) + (shaped ? " shaped" : " plain");
            const QColor focus = extended(*style, ExtendedColorId::OnKeyBoardFocusColor);
            if (level == Level::Classic) {
                // The classic level leaves the left edge at mid-height as it was.
                EXPECT_EQ(at(focused, 1, 15), at(idle, 1, 15)) << where;
                continue;
            }
            if (!shaped) {
                EXPECT_EQ(at(focused, 1, 15).rgb(), focus.rgb()) << where;
                // The plain frame is opaque and square, so even the corner pixel (1, 1) is the
                // focus colour.
                EXPECT_EQ(at(focused, 1, 1).rgb(), focus.rgb()) << where << ": square corner";
                continue;
            }
            const QColor under = at(idle, 1, 15);
            const QColor seen = at(focused, 1, 15);
            // Each channel is a 0.7 blend within 2 for rounding: focus red 200 over 100 gives 170.
            EXPECT_NEAR(seen.red(), 0.7 * focus.red() + 0.3 * under.red(), 2) << where;
            EXPECT_NEAR(seen.green(), 0.7 * focus.green() + 0.3 * under.green(), 2) << where;
            EXPECT_NEAR(seen.blue(), 0.7 * focus.blue() + 0.3 * under.blue(), 2) << where;
            // The rounded frame leaves the outermost corner pixel untouched.
            EXPECT_EQ(at(focused, 0, 0), at(idle, 0, 0)) << where << ": rounded corner";
        }
    }
    installQtStyle();
}

}  // namespace
