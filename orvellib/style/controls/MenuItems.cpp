/*
 * Draws menu items for three style levels through one routine, drawMenuItem, whose differences are
 * fixed by a MenuLevel constant. Separators take a short path. Other items get a background, then
 * a check mark or a checked-icon square, then the icon centred in a column of width cw, then the
 * text and shortcut, and last a submenu arrow. The column width computed in drawMenuItem is passed
 * on to place the text, and all painter changes are made under a PainterStateGuard.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/MenuItemFont.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleDrawing.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace Orvel::Style::Controls {
namespace {

using Id = ExtendedColorId;

// Where the three levels' menu items differ.
struct MenuLevel {
    bool modern;                 // separator colour and end, shortcut placement
    bool squareOnlyInIconMenus;  // highlight square behind a checked icon
};

// Classic sets neither flag, modern sets only modern, and dark shadow sets both, which limits the
// checked-icon square to icon menus.
constexpr MenuLevel classicMenu {false, false};
constexpr MenuLevel modernMenu {true, false};
constexpr MenuLevel darkShadowMenu {true, true};

bool isIconMenu(const QWidget* widget)
{
    const QString shape = shapeOf(widget);
    // False when there is no widget; otherwise true only for the ToolType, ToolButton and IconMenu
    // shapes.
    return widget
        && (shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton)
            || shape == QLatin1String(Shape::IconMenu));
}

void drawSeparator(const DrawContext& c, const QStyleOptionMenuItem& item, const MenuLevel& level)
{
    const QRect& r = item.rect;
    QPainter* p = c.painter;
    p->fillRect(r, item.palette.color(QPalette::Window).lighter(103));
    const int m = Scaled::trunc(5, c.scale);
    int t = 0;
    // A titled separator draws its text first and moves the start of the line past it by t, the
    // text width plus the margin.
    if (!item.text.isEmpty()) {
        const QFont entryFont = p->font();
        p->setFont(item.font);
        c.style->drawItemText(p, QRect(QPoint(r.left() + m, r.top()), QPoint(r.right() - m, r.bottom())),
                              Qt::AlignLeft | Qt::AlignVCenter, item.palette, true, item.text, QPalette::Text);
        p->setFont(entryFont);
        t = m + QFontMetrics(item.font).horizontalAdvance(item.text);
    }
    const QColor line = level.modern ? c.ext(Id::MenuAndComboboxSplittersColor, QColor())
                                     : mixColors(item.palette.color(QPalette::Disabled, QPalette::Window),
                                                 item.palette.color(QPalette::Disabled, QPalette::WindowText), 50);
    // Modern levels run the line two pixels further toward the right edge.
    const int end = level.modern ? 2 : 0;
    const int ymid = (r.top() + r.bottom()) / 2;
    p->setPen(line);
    // For right-to-left items, t is taken off the line's right end instead of being added to its
    // left end.
    if (item.direction == Qt::RightToLeft)
        p->drawLine(r.left() + m, ymid, r.right() - m - t + end, ymid);
    else
        p->drawLine(r.left() + m + t, ymid, r.right() - m + end, ymid);
}

// The square behind a checked item's icon.
void drawCheckedIconSquare(const DrawContext& c, const QStyleOptionMenuItem& item, bool iconMenu)
{
    const QRect& r = item.rect;
    const double s = c.scale;
    const int smallIcon = c.style->pixelMetric(QStyle::PM_SmallIconSize, &item, c.widget);
    // Icon menus use the wider of the shrunk icon column and the small icon size, so the square is
    // never smaller than a small icon; other menus use maxIconWidth as it is.
    const int side = iconMenu ? std::max(item.maxIconWidth - Scaled::trunc(4, s), smallIcon) : item.maxIconWidth;
    QRect square(r.left(), r.top() + (r.height() - side) / 2, side, side);
    // The square is mirrored for right-to-left items and then clipped to the item rectangle.
    square = QStyle::visualRect(item.direction, r, square) & r;
    const QColor window = item.palette.color(QPalette::Window);
    const QColor h = c.ext(Id::ToolButtonHighlight, item.palette.color(QPalette::Dark));
    QColor fill = mixColors(window, h, 85);
    // The square is half transparent on a selected item, so the highlight behind it shows through.
    fill.setAlphaF(item.state.testFlag(QStyle::State_Selected) ? 0.5 : 1.0);
    const PainterStateGuard guard(c.painter, false);
    c.painter->setBrush(fill);
    c.painter->setPen(mixColors(window, h, 40));
    const int inset = Scaled::trunc(s);
    c.painter->drawRect(square.adjusted(inset, inset, -inset, -inset));
}

void drawItemTextAndShortcut(const DrawContext& c, const QStyleOptionMenuItem& item, int cw, const QColor& color,
                             const MenuLevel& level)
{
    const QRect& r = item.rect;
    const double s = c.scale;
    const PainterStateGuard guard(c.painter, true);
    // Text starts 3*s past the icon column and ends tabWidth plus 15*s before the item's right
    // edge, with 2*s kept free above and below.
    QRect textRect(
        QPoint(r.left() + Scaled::trunc(3 * s + cw), r.top() + Scaled::trunc(2 * s)),
        QPoint(r.right() - item.tabWidth - Scaled::trunc(15 * s) + 1, r.bottom() - Scaled::trunc(2 * s)));
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!c.style->styleHint(QStyle::SH_UnderlineShortcut, &item, c.widget))
        flags |= Qt::TextHideMnemonic;
    c.painter->setPen(color);
    QString text = item.text;
    c.painter->setFont(menuItemTextFont(item));
    const int tab = text.indexOf(QLatin1Char('\t'));
    // Only the first tab splits the text. For "Open", tab, "Ctrl+O", the shortcut "Ctrl+O" is
    // drawn from the text area's right edge (4 pixels further for modern levels) to the item's
    // right edge, and "Open" is drawn in the text area.
    if (tab >= 0) {
        const int shortcutLeft = textRect.right() + (level.modern ? 4 : 0);
        const QRect shortcutRect(QPoint(shortcutLeft, textRect.top()), QPoint(r.right(), textRect.bottom()));
        c.painter->drawText(QStyle::visualRect(item.direction, r, shortcutRect), flags, text.mid(tab + 1));
        text = text.left(tab);
    }
    c.painter->drawText(QStyle::visualRect(item.direction, r, textRect), flags, text);
}

bool drawMenuItem(const DrawContext& c, const MenuLevel& level)
{
    const auto* item = optionCast<QStyleOptionMenuItem>(c.option, 1);
    if (!item)
        return false;
    const PainterStateGuard guard(c.painter, false);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        drawSeparator(c, *item, level);
        return true;
    }
    const QRect& r = item->rect;
    const double s = c.scale;
    // A selected but disabled item is drawn as unselected.
    const bool selected = item->state.testFlag(QStyle::State_Selected)
        && item->state.testFlag(QStyle::State_Enabled);
    const QColor window = item->palette.color(QPalette::Window);
    c.painter->fillRect(
        r, selected ? c.ext(Id::MenuItemHighlight, item->palette.color(QPalette::Dark)) : window.lighter(103));
    const bool iconMenu = isIconMenu(c.widget);
    const bool checkable = item->checkType != QStyleOptionMenuItem::NotCheckable;
    const int ymid = (r.top() + r.bottom()) / 2;
    // Without an icon, a checkable item gets a check-mark primitive 12*s+1 pixels square. It
    // starts 2*s from the left and spans from ymid minus 6*s to about ymid plus 6*s, so it is
    // centred vertically.
    if (checkable && item->icon.isNull()) {
        const int side = Scaled::trunc(12 * s + 1);
        QStyleOptionMenuItem mark(*item);
        mark.rect = QStyle::visualRect(
            item->direction, r, QRect(Scaled::trunc(r.left() + 2 * s), Scaled::trunc(ymid - 6 * s), side, side));
        if (selected)
            mark.state |= QStyle::State_MouseOver;
        c.style->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &mark, c.painter, c.widget);
    } else if (checkable && item->checked && (iconMenu || !level.squareOnlyInIconMenus)) {
        drawCheckedIconSquare(c, *item, iconMenu || level.squareOnlyInIconMenus);
    }

    const int smallIcon = c.style->pixelMetric(QStyle::PM_SmallIconSize, item, c.widget);
    // Icon menus shrink the column to the icon width less a scaled 4, but never below the small
    // icon size; other menus widen it to at least a scaled 14.
    const int cw = iconMenu ? std::max(item->maxIconWidth - Scaled::trunc(4, s), smallIcon)
                            : std::max(item->maxIconWidth, Scaled::trunc(14, s));
    const QRect column = QStyle::visualRect(item->direction, r, QRect(r.left(), r.top(), cw, r.height()));
    if (!item->icon.isNull()) {
        // Disabled wins over selected: a disabled, selected item gets the Disabled pixmap.
        const QIcon::Mode mode = !item->state.testFlag(QStyle::State_Enabled) ? QIcon::Disabled
            : item->state.testFlag(QStyle::State_Selected)                    ? QIcon::Active
                                                                              : QIcon::Normal;
        const QPixmap pixmap = item->icon.pixmap(QSize(smallIcon, smallIcon), mode,
                                                 checkable && item->checked ? QIcon::On : QIcon::Off);
        c.painter->setPen(Qt::NoPen);
        c.painter->setBrush(Qt::NoBrush);
        // The pixmap is centred on the column's middle pixel. A column from 0 to 23 has its middle
        // at 11, so a 16-pixel pixmap starts at 11 - 7 = 4 and spans 4 to 19.
        c.painter->drawPixmap((column.left() + column.right()) / 2 - (pixmap.width() - 1) / 2,
                              (column.top() + column.bottom()) / 2 - (pixmap.height() - 1) / 2, pixmap);
    }
    const QColor textColor = selected ? item->palette.color(QPalette::HighlightedText)
                                      : item->palette.brush(QPalette::ButtonText).color();
    if (!item->text.isEmpty())
        drawItemTextAndShortcut(c, *item, cw, textColor, level);
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // Example: a 24-pixel-high item gives d = 20 and a 10×10 arrow square starting 13 pixels
        // left of the right edge and 7 pixels below the top.
        const int d = r.height() - 4;
        QStyleOptionMenuItem arrow(*item);
        arrow.rect = QStyle::visualRect(
            item->direction, r, QRect(r.right() - d / 2 - 3, r.top() + r.height() / 2 - d / 4, d / 2, d / 2));
        c.style->drawPrimitive(item->direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                                  : QStyle::PE_IndicatorArrowRight,
                               &arrow, c.painter, c.widget);
    }
    return true;
}

}  // namespace

bool classicMenuItem(const DrawContext& c)
{
    return drawMenuItem(c, classicMenu);
}

bool modernMenuItem(const DrawContext& c)
{
    return drawMenuItem(c, modernMenu);
}

bool darkShadowMenuItem(const DrawContext& c)
{
    return drawMenuItem(c, darkShadowMenu);
}

}  // namespace Orvel::Style::Controls
