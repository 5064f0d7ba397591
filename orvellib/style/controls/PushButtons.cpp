/*
 * Draws push-button bevels and labels in classic and modern looks. The classic label handles only
 * word-wrapping buttons and declines everything else, so those buttons get the base style's label.
 * The modern label handles every button option and switches the text to HighlightedText while the
 * button is on, hovered or pressed. Both labels share the helpers: drawButtonIcon places the icon
 * and narrows the text rectangle, then shiftAndIndicator moves the text for a pressed button and
 * reserves room for a menu arrow.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace Orvel::Style::Controls {
namespace {

bool has(const QStyleOption& option, QStyle::StateFlag flag)
{
    return option.state.testFlag(flag);
}

// Needs a widget, because the shape comes from a widget property.
bool wrapsText(const DrawContext& c)
{
    return c.widget && c.shape() == QLatin1String(Shape::PushWrapText);
}

// Draws the button's icon beside the text and narrows the text rectangle to
// the side of the icon; returns the alignment flags the text then takes.
int drawButtonIcon(const DrawContext& c, const QStyleOptionButton& button, QRect& textRect, int flags)
{
    // Disabled takes priority over focus, so a disabled focused button still gets the Disabled
    // icon.
    const QIcon::Mode mode = !has(button, QStyle::State_Enabled) ? QIcon::Disabled
        : has(button, QStyle::State_HasFocus)                    ? QIcon::Active
                                                                 : QIcon::Normal;
    const QIcon::State state = has(button, QStyle::State_On) ? QIcon::On : QIcon::Off;
    const QPixmap pixmap = button.icon.pixmap(widgetWindowHandle(c.widget), button.iconSize, mode, state);
    // Sizes are in logical pixels. Example: a 32-pixel pixmap at a device pixel ratio of 2 counts
    // as 16.
    const int pw = int(pixmap.width() / pixmap.devicePixelRatio());
    const int ph = int(pixmap.height() / pixmap.devicePixelRatio());
    int labelWidth = pw;
    // The label width covers the icon, the text and a 4-pixel gap, so icon and text are centred as
    // one group. Example: textRect width 100, icon 16 and text 50 give a label width of 70 and an
    // icon x of left + 15.
    if (!button.text.isEmpty())
        labelWidth += button.fontMetrics.boundingRect(button.rect, flags, button.text).width() + 4;
    QRect iconRect(textRect.x() + (textRect.width() - labelWidth) / 2, textRect.y() + (textRect.height() - ph) / 2,
                   pw, ph);
    // visualRect mirrors the centred icon position for right-to-left buttons.
    iconRect = QStyle::visualRect(button.direction, textRect, iconRect);
    int align;
    // The text then starts 4 pixels past the icon, on whichever side the layout direction puts it.
    if (button.direction == Qt::RightToLeft) {
        textRect.setRight(iconRect.left() - 4);
        align = Qt::AlignRight;
    } else {
        textRect.setLeft(iconRect.left() + iconRect.width() + 4);
        align = Qt::AlignLeft;
    }
    // The icon moves with the button's pressed offset, the same shift shiftAndIndicator applies to
    // the text.
    if (has(button, QStyle::State_On) || has(button, QStyle::State_Sunken))
        iconRect.translate(c.style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &button, c.widget),
                           c.style->pixelMetric(QStyle::PM_ButtonShiftVertical, &button, c.widget));
    c.painter->drawPixmap(iconRect, pixmap);
    // classicPushButtonLabel discards this value and adds AlignLeft itself.
    return align;
}

// The shift of a pressed button and the room of its menu indicator.
void shiftAndIndicator(const DrawContext& c, const QStyleOptionButton& button, QRect& textRect)
{
    if (has(button, QStyle::State_On) || has(button, QStyle::State_Sunken))
        textRect.translate(c.style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &button, c.widget),
                           c.style->pixelMetric(QStyle::PM_ButtonShiftVertical, &button, c.widget));
    // The menu indicator's width is taken from the trailing edge: the right edge in left-to-right
    // layouts and the left edge in right-to-left ones.
    if (button.features.testFlag(QStyleOptionButton::HasMenu)) {
        const int indicator = c.style->pixelMetric(QStyle::PM_MenuButtonIndicator, &button, c.widget);
        if (button.direction == Qt::RightToLeft)
            textRect.setLeft(textRect.left() + indicator);
        else
            textRect.setRight(textRect.right() - indicator);
    }
}

int mnemonicFlags(const DrawContext& c)
{
    int flags = Qt::TextShowMnemonic;
    // Mnemonics stay active, but the underline is hidden when the style hint says not to show
    // shortcuts.
    if (!c.style->styleHint(QStyle::SH_UnderlineShortcut, c.option, c.widget))
        flags |= Qt::TextHideMnemonic;
    return flags;
}

}  // namespace

// A flat, enabled button that is hovered but neither pressed nor checked gets a 40%-alpha Button
// fill before the common bevel is drawn.
bool pushButtonBevel(const DrawContext& c)
{
    const auto* button = optionCast<QStyleOptionButton>(c.option, 1);
    if (!button)
        return false;
    const QStyle::State s = button->state;
    if (button->features.testFlag(QStyleOptionButton::Flat) && s.testFlag(QStyle::State_Enabled)
        && s.testFlag(QStyle::State_MouseOver) && !s.testFlag(QStyle::State_Sunken)
        && !s.testFlag(QStyle::State_On)) {
        QColor fill = button->palette.color(QPalette::Button);
        fill.setAlphaF(0.4);
        const QRect& r = button->rect;
        // The fill stops one pixel short at the right and bottom edges.
        c.painter->fillRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)), fill);
    }
    // Calls QCommonStyle directly rather than going through drawControl, which would dispatch
    // CE_PushButtonBevel back to this same drawer.
    c.style->QCommonStyle::drawControl(QStyle::CE_PushButtonBevel, button, c.painter, c.widget);
    return true;
}

bool classicPushButtonLabel(const DrawContext& c)
{
    // Non-wrapping buttons are declined, and the caller falls back to the base label drawing.
    if (!wrapsText(c))
        return false;
    const auto* button = optionCast<QStyleOptionButton>(c.option, 1);
    if (!button)
        return false;
    int flags = Qt::AlignCenter | Qt::TextWordWrap | mnemonicFlags(c);
    QRect textRect = button->rect;
    if (!button->icon.isNull()) {
        // With an icon, horizontal centring is dropped before the text is measured, so the text
        // can sit beside the icon instead of centred over it.
        flags = (flags & ~Qt::AlignCenter) | Qt::AlignVCenter;
        drawButtonIcon(c, *button, textRect, flags);
        flags |= Qt::AlignLeft;
    }
    shiftAndIndicator(c, *button, textRect);
    c.style->drawItemText(c.painter, textRect, flags, button->palette, has(*button, QStyle::State_Enabled),
                          button->text, QPalette::ButtonText);
    return true;
}

bool modernPushButtonLabel(const DrawContext& c)
{
    const auto* button = optionCast<QStyleOptionButton>(c.option, 1);
    if (!button)
        return false;
    // The text area starts one pixel higher than the button rectangle.
    QRect textRect = button->rect.adjusted(0, -1, 0, 0);
    int flags = Qt::AlignVCenter | mnemonicFlags(c);
    if (wrapsText(c))
        flags |= Qt::TextWordWrap;
    if (button->icon.isNull())
        flags |= Qt::AlignHCenter;
    else
        flags |= drawButtonIcon(c, *button, textRect, flags);
    shiftAndIndicator(c, *button, textRect);
    const bool enabled = has(*button, QStyle::State_Enabled);
    // Only an enabled button is lit, so a disabled checked button keeps ButtonText.
    const bool lit = enabled
        && (has(*button, QStyle::State_On) || has(*button, QStyle::State_MouseOver)
            || has(*button, QStyle::State_Sunken));
    c.style->drawItemText(c.painter, textRect, flags, button->palette, enabled, button->text,
                          lit ? QPalette::HighlightedText : QPalette::ButtonText);
    return true;
}

}  // namespace Orvel::Style::Controls
