/*
 * Draws combo boxes for the classic, modern and dark shadow levels and answers their sub-control
 * rectangles. Each drawer casts the option to a combo box option and returns true without drawing
 * when the cast fails, so the control counts as handled. The modern and dark shadow drawers share
 * modernBox: it reads the state through comboState, asks a LookRule for the brush, frame colour
 * and arrow images, then draws the rounded frame and the arrow image. The rectangle functions send
 * the list popup to comboBoxPopupRect and every other sub-control to the level's layout, fed by
 * layoutInput. An option that is not a combo box's gives an empty result, which leaves the
 * rectangle to Qt's common style.
 */
#include "orvellib/style/complex/BoxDrawing.h"
#include "orvellib/style/complex/ComboBoxGeometry.h"
#include "orvellib/style/complex/ComboBoxPopup.h"
#include "orvellib/style/complex/ComplexControls.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/ArrowImage.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StylePens.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

// Gathers only what the geometry functions read: the box rectangle, its direction, the default
// frame width and the style's scale. No widget goes in, so the layout depends on the option and
// the style alone.
ComboBoxLayoutInput layoutInput(const OrvelStyle* style, const QStyleOptionComboBox& option)
{
    ComboBoxLayoutInput in;
    in.rect = option.rect;
    in.direction = option.direction;
    // Asked without an option or widget, so every box gets the same style-wide frame width.
    in.frameWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    in.scale = style->scale();
    return in;
}

// What the modern levels choose by state: an enabled box is active when
// hovered, on or pressed.
struct ComboState {
    bool enabled;
    bool editable;
    bool active;
};

// A disabled box reports neither editable nor active, whatever its other flags are. For example, a
// disabled editable box gets the "disabled" arrow and, on the modern level, the Window brush
// rather than the spin box background.
ComboState comboState(const QStyleOptionComboBox& option)
{
    const QStyle::State state = option.state;
    if (!state.testFlag(QStyle::State_Enabled))
        return {false, false, false};
    return {true, option.editable,
            bool(state & (QStyle::State_MouseOver | QStyle::State_On | QStyle::State_Sunken))};
}

// A modern level's choices: the box's brush and frame colour, and the
// down-arrow images' folder, the level they belong to, and how far left of
// the arrow area's centre they sit.
struct ComboLook {
    QBrush brush;
    QColor frame;
    const char* folder;
    StyleLevel imagesLevel;
    double arrowShiftX;
};

// The brush is chosen in this order: editable boxes take the spin box background, then active
// boxes take the tab header colour, and any other box takes the palette's Window brush. The frame
// colour follows keyboard focus, not hover. The arrow images come from "components" at the Modern
// level, shifted 3 scaled pixels left.
ComboLook modernLook(const DrawContext& c, const QStyleOptionComboBox& option, const ComboState& s)
{
    const QBrush brush = s.editable ? QBrush(c.ext(Id::SpinBoxBackgroundColor, QColor()))
        : s.active                  ? QBrush(c.ext(Id::ActiveTabHeaderColor, QColor()))
                                    : option.palette.brush(QPalette::Window);
    const bool focus = option.state.testFlag(QStyle::State_HasFocus);
    return {brush, c.ext(focus ? Id::OnKeyBoardFocusColor : Id::ComboBoxFrameColor, QColor()), "components",
            StyleLevel::Modern, c.style->scaled(3)};
}

// For an enabled box, active already includes State_Sunken, so the clicked colour is reached only
// when s.active is false, which means a disabled box with State_Sunken set. Here the frame colour
// follows active, not focus. The images come from "topbar" at the Shadowed level, shifted 4 scaled
// pixels left.
ComboLook darkShadowLook(const DrawContext& c, const QStyleOptionComboBox& option, const ComboState& s)
{
    const Id fill = s.active                          ? Id::ComboboxHoveredColor
        : option.state.testFlag(QStyle::State_Sunken) ? Id::ComboboxClickedColor
                                                      : Id::ComboboxNormalColor;
    return {QBrush(c.ext(fill, QColor())),
            c.ext(s.active ? Id::OnKeyBoardFocusColor : Id::ComboBoxFrameColor, QColor()), "topbar",
            StyleLevel::Shadowed, c.style->scaled(4)};
}

using LookRule = ComboLook (*)(const DrawContext&, const QStyleOptionComboBox&, const ComboState&);

// The modern box: the rounded frame around the brush (antialiased, the pen 2
// pixels wide with focus) and the arrow image of the state.
bool modernBox(const DrawContext& c, LookRule lookRule)
{
    const auto* option = qstyleoption_cast<const QStyleOptionComboBox*>(c.option);
    // Returning true on a mismatched option means nothing is drawn and the caller treats the
    // control as handled.
    if (!option)
        return true;
    const ComboState s = comboState(*option);
    const ComboLook look = lookRule(c, *option, s);
    {
        // This guard's scope ends before the arrow is drawn, so the antialiasing, pen and brush
        // set for the frame do not reach drawArrowImage.
        const PainterStateGuard frameGuard(c.painter, true);
        const QRect box = c.style->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxFrame, c.widget);
        // With focus the pen is 2 pixels whatever the scale. Otherwise the pen width is the scale
        // passed through Scaled::roundAway.
        const double pw = option->state.testFlag(QStyle::State_HasFocus) ? 2.0 : Scaled::roundAway(c.scale);
        const double radius = c.style->scaled(4);
        c.painter->setRenderHint(QPainter::Antialiasing, true);
        c.painter->setPen(stylePen(look.frame, pw));
        c.painter->setBrush(look.brush);
        c.painter->drawRoundedRect(BoxDrawing::strokeRect(box, pw), radius, radius);
    }
    const QRect r = c.style->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxArrow, c.widget);
    // An editable box never shows the "checked" arrow, even when it is hovered or pressed.
    const char* word = !s.enabled ? "disabled" : (s.active && !s.editable) ? "checked" : "normal";
    // The image sits left of the arrow area's centre by arrowShiftX and one scaled pixel below it.
    // For example, an area at x 80, 20 wide, at scale 1 on the modern level gives x = 80 + 10 − 3
    // = 87.
    const QPointF centre(r.left() + r.width() * 0.5 - look.arrowShiftX,
                         r.top() + r.height() * 0.5 + c.style->scaled(1));
    drawArrowImage(c.painter, look.folder, word, look.imagesLevel, centre);
    return true;
}

}  // namespace

// The classic box: the flat frame and a bevelled arrow area with a downward
// triangle of one-pixel lines whose tip lies below the area's centre.
bool classicComboBox(const DrawContext& c)
{
    const auto* option = qstyleoption_cast<const QStyleOptionComboBox*>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, false);
    BoxDrawing::classicFrame(c);
    const QRect r = c.style->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxArrow, c.widget);
    const QStyle::State state = option->state;
    const BoxDrawing::ButtonColors colors = BoxDrawing::classicButtonColors(
        option->palette, state.testFlag(QStyle::State_Enabled), state.testFlag(QStyle::State_MouseOver),
        bool(state & (QStyle::State_Sunken | QStyle::State_On)));
    c.painter->setBrush(colors.fill);
    c.painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    c.painter->setPen(colors.arrow);
    // Row i runs from cx−i to cx+i, so it is 2i+1 pixels wide, and each row sits one pixel above
    // the previous one. With n = 4 the rows are 1, 3, 5 and 7 wide, with the single-pixel tip
    // lowest at tipY.
    const int n = Scaled::trunc(4, c.scale);
    // Integer halving: for an even-width area the centre falls on the left of the two middle
    // pixels.
    const int cx = (r.left() + r.right()) / 2;
    const int tipY = (r.top() + r.bottom()) / 2 + Scaled::trunc(2, c.scale);
    for (int i = 0; i < n; ++i)
        c.painter->drawLine(cx - i, tipY - i, cx + i, tipY - i);
    return true;
}

bool modernComboBox(const DrawContext& c)
{
    return modernBox(c, modernLook);
}

bool darkShadowComboBox(const DrawContext& c)
{
    return modernBox(c, darkShadowLook);
}

std::optional<QRect> classicComboBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                         QStyle::SubControl sub, const QWidget* widget)
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo)
        return std::nullopt;
    // The popup rectangle is not part of the level's layout, so both levels answer it through the
    // same function.
    if (sub == QStyle::SC_ComboBoxListBoxPopup)
        return comboBoxPopupRect(style, *combo, widget);
    return Style::classicComboBoxRect(layoutInput(style, *combo), sub);
}

std::optional<QRect> modernComboBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                        QStyle::SubControl sub, const QWidget* widget)
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo)
        return std::nullopt;
    if (sub == QStyle::SC_ComboBoxListBoxPopup)
        return comboBoxPopupRect(style, *combo, widget);
    return Style::modernComboBoxRect(layoutInput(style, *combo), sub);
}

}  // namespace Orvel::Style::Complex
