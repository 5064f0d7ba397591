/*
 * Paints menu bar items in a classic bevelled look and a modern rounded highlight, and paints the
 * empty part of a menu bar. Both item drawers fill unselected items with the window colour and
 * draw a highlight only for items that are both selected and enabled. The classic drawer hands the
 * label to QCommonStyle, while the modern one draws the text itself through the style's
 * drawItemText.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DerivedColors.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"

#include <QMainWindow>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace Orvel::Style::Controls {
namespace {

bool selectedAndEnabled(const QStyleOption& option)
{
    return option.state.testFlag(QStyle::State_Selected) && option.state.testFlag(QStyle::State_Enabled);
}

bool pressed(const QStyleOption& option)
{
    return option.state.testFlag(QStyle::State_Sunken) || option.state.testFlag(QStyle::State_On);
}

}  // namespace

bool classicMenuBarItem(const DrawContext& c)
{
    // The option is dereferenced without a check, so callers must pass a non-null option.
    const QStyleOption& o = *c.option;
    const QRect& r = o.rect;
    QPainter* p = c.painter;
    if (!selectedAndEnabled(o)) {
        p->fillRect(r, o.palette.color(QPalette::Window));
    } else {
        const PainterStateGuard guard(p, false);
        p->setPen(frameDarkColor(o.palette));
        p->setBrush(o.palette.color(QPalette::Window));
        p->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
        const QColor button = o.palette.color(QPalette::Button);
        // The top and left inner lines are light for a raised item and take a darker button colour
        // when the item is sunken or on.
        p->setPen(pressed(o) ? button.darker(118) : buttonLightColor(o.palette));
        p->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p->drawLine(r.left() + 1, r.top() + 2, r.left() + 1, r.bottom() - 2);
        // The bottom and right inner lines use the darker tone, which gives the bevel its raised
        // or sunken look.
        p->setPen(pressed(o) ? button.darker(114) : buttonDarkColor(o.palette).darker(102));
        p->drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p->drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 2);
    }
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(c.option)) {
        const QStyleOptionMenuItem copy(*item);
        // The base common style then draws the item's label over the frame painted above.
        c.style->QCommonStyle::drawControl(QStyle::CE_MenuBarItem, &copy, p, c.widget);
    }
    return true;
}

bool modernMenuBarItem(const DrawContext& c)
{
    const QStyleOption& o = *c.option;
    const QRect& r = o.rect;
    QPainter* p = c.painter;
    if (!selectedAndEnabled(o)) {
        p->fillRect(r, o.palette.color(QPalette::Window));
    } else {
        const PainterStateGuard guard(p, true);
        p->setPen(o.palette.color(QPalette::Highlight));
        p->setBrush(o.palette.color(QPalette::Highlight));
        p->setRenderHint(QPainter::Antialiasing, true);
        const double radius = c.style->scaled(4);
        // The highlight is one pixel narrower and shorter than the item, with a corner radius of
        // scaled(4).
        p->drawRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1), radius, radius);
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(c.option);
    if (!item)
        return true;
    const int m = Scaled::trunc(5, c.scale);
    // Selected, sunken, on or hovered items take the extended tab-selected text colour; all others
    // use the Text colour.
    const bool lit = selectedAndEnabled(o) || pressed(o) || o.state.testFlag(QStyle::State_MouseOver);
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!c.style->styleHint(QStyle::SH_UnderlineShortcut, item, c.widget))
        flags |= Qt::TextHideMnemonic;
    const PainterStateGuard guard(p, false);
    p->setPen(lit ? c.ext(ExtendedColorId::TabSelectedTextColor, QColor()) : o.palette.color(QPalette::Text));
    // NoRole keeps the pen set above instead of replacing it with a palette role.
    c.style->drawItemText(p, QRect(QPoint(r.left() + m, r.top()), QPoint(r.right() - m, r.bottom())), flags,
                          o.palette, o.state.testFlag(QStyle::State_Enabled), item->text, QPalette::NoRole);
    return true;
}

bool menuBarEmptyArea(const DrawContext& c)
{
    // Only a menu bar whose parent is a QMainWindow gets a fill and a Dark line along its bottom.
    // Otherwise nothing is painted, but true is still returned, so no fallback draws the area.
    if (!c.widget || !qobject_cast<const QMainWindow*>(c.widget->parentWidget()))
        return true;
    const QRect& r = c.option->rect;
    const PainterStateGuard guard(c.painter, false);
    c.painter->fillRect(r, c.option->palette.color(QPalette::Window));
    c.painter->setPen(c.option->palette.color(QPalette::Dark));
    c.painter->drawLine(r.bottomLeft(), r.bottomRight());
    return true;
}

}  // namespace Orvel::Style::Controls
