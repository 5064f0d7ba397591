/*
 * Draws dock separators, dock area frames, floating dock frames and dock title bars for the
 * classic, modern and dark shadow levels. The public drawers are thin wrappers that pass a
 * DockLook and a flag to shared helpers, or build on titleBarOption. Each casts with ownOptionCast
 * and, when the cast fails, draws nothing but reports the control handled. Line positions come
 * from dockSeparatorLines and dockAreaFrameLines, and this file chooses colours and fills. Title
 * bars are painted in a fixed order: band, highlight line, optional bottom line, then the title on
 * top.
 */
#include "orvellib/style/complex/DockLines.h"
#include "orvellib/style/complex/OwnComplexControls.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>

namespace Orvel::Style::Complex {
namespace {

using Id = ExtendedColorId;

QColor activeMidlight(const QStyleOption& option)
{
    // Always the Active group, so these lines keep one colour whether or not the window is active.
    return option.palette.color(QPalette::Active, QPalette::Midlight);
}

// The dark shadow level draws its lines in the current group's Midlight.
QColor levelMidlight(const QStyleOption& option, bool currentGroup)
{
    return currentGroup ? option.palette.color(QPalette::Midlight) : activeMidlight(option);
}

// Eight scaled pixels, rounded, so scale 1.25 gives 10.
int frameRadius()
{
    return qRound(8 * styleScale());
}

bool separators(const DrawContext& c, DockLook look, bool currentGroup)
{
    const auto* option = ownOptionCast<StyleOptionDockAreaSeparators>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    // A colour pen is one pixel wide. Only the dark shadow wrapper passes currentGroup true.
    c.painter->setPen(levelMidlight(*option, currentGroup));
    c.painter->drawLines(dockSeparatorLines(*option, look));
    return true;
}

bool areaFrame(const DrawContext& c, DockLook look, bool darkShadow)
{
    const auto* option = ownOptionCast<StyleOptionDockAreaFrame>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    // The darkShadow flag switches both the Base fill and the current-group Midlight.
    if (darkShadow) {
        // The widget's own area, less one pixel on each side.
        const QRect own = c.widget ? c.widget->rect() : option->rect;
        c.painter->setPen(Qt::NoPen);
        c.painter->setBrush(option->palette.color(QPalette::Base));
        // One pixel is left on the left and right, but none at the top or bottom. For example, a
        // widget 100 wide is filled on x 1..98.
        c.painter->drawRect(QRect(own.left() + 1, own.top(), own.width() - 2, own.height()));
    }
    c.painter->setPen(levelMidlight(*option, darkShadow));
    // The lines are placed from the option's right and bottom edges, not the widget's.
    c.painter->drawLines(dockAreaFrameLines(option->rect.right(), option->rect.bottom(), option->area,
                                            option->margins, option->titleRect, look));
    return true;
}

const StyleOptionDockTitleBar* titleBarOption(const DrawContext& c)
{
    return ownOptionCast<StyleOptionDockTitleBar>(c.option);
}

void drawTitle(const DrawContext& c, const StyleOptionDockTitleBar& bar)
{
    // The title is drawn only when titled is exactly 1; any other value skips it.
    if (bar.titled != 1)
        return;
    QFont font = c.painter->font();
    font.setBold(true);
    c.painter->setFont(font);
    c.painter->setPen(bar.palette.color(QPalette::WindowText));
    // Local coordinates: x runs from 11 to 10 pixels short of the bar's width. For example, a rect
    // spanning 0..199 gives x 11..189, and y runs from 0 to titleHeight−2.
    const QRect box(QPoint(11, 0), QPoint(bar.rect.right() - bar.rect.left() - 10, bar.titleHeight - 2));
    c.painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, bar.title);
}

void drawHighlightLine(const DrawContext& c, const StyleOptionDockTitleBar& bar)
{
    // The palette's Dark colour is passed as the default for the application colour.
    const QColor highlight = DrawContext::appExt(Id::TabLineHighlight, bar.palette.color(QPalette::Dark));
    c.painter->setPen(highlight);
    // The highlight line sits at titleHeight−2, the last row of the title's text box.
    c.painter->drawLine(0, bar.titleHeight - 2, bar.rect.right(), bar.titleHeight - 2);
}

void drawBottomLine(const DrawContext& c, const StyleOptionDockTitleBar& bar)
{
    c.painter->setPen(activeMidlight(bar));
    c.painter->drawLine(0, bar.rect.bottom(), bar.rect.right(), bar.rect.bottom());
}

QColor titleBandColor(const StyleOptionDockTitleBar& bar)
{
    // A custom colour overrides the palette. Otherwise the band uses the Active group's Window
    // colour, so it does not change with window activation.
    return bar.customColor ? bar.backgroundColor : bar.palette.color(QPalette::Active, QPalette::Window);
}

// The modern title bar: a band whose top corners may be round.
void modernTitleBar(const DrawContext& c, const StyleOptionDockTitleBar& bar, const QColor& band, int radius)
{
    const PainterStateGuard guard(c.painter, true);
    // Local coordinates, titleHeight rows tall starting at y 0.
    const QRect r(QPoint(0, 0), QPoint(bar.rect.right() - bar.rect.left(), bar.titleHeight - 1));
    if (bar.rounded) {
        // Below the clip the shape goes on, so only its top corners show round.
        const QRect shape = bar.floating ? r : r.adjusted(0, 0, 0, radius);
        const PainterStateGuard clipped(c.painter, true);
        // The clip reaches one pixel beyond r on the left, right and top so the antialiased stroke
        // is not cut there. The bottom stays at r's bottom.
        c.painter->setClipRect(r.adjusted(-1, -1, 1, 0), Qt::IntersectClip);
        c.painter->setRenderHint(QPainter::Antialiasing, true);
        c.painter->setPen(c.ext(Id::FloatingDockFrameColor, QColor()));
        c.painter->setBrush(band);
        c.painter->drawRoundedRect(shape, radius, radius);
    } else {
        // A square bar is filled only, with no frame line.
        c.painter->fillRect(r, band);
    }
    drawHighlightLine(c, bar);
    // Only a docked bar with bottomLine set gets the line. A floating bar never does.
    if (bar.bottomLine && !bar.floating)
        drawBottomLine(c, bar);
    drawTitle(c, bar);
}

}  // namespace

bool classicDockSeparators(const DrawContext& c)
{
    return separators(c, DockLook::Classic, false);
}

bool modernDockSeparators(const DrawContext& c)
{
    return separators(c, DockLook::Modern, false);
}

bool darkShadowDockSeparators(const DrawContext& c)
{
    return separators(c, DockLook::Modern, true);
}

bool classicDockAreaFrame(const DrawContext& c)
{
    return areaFrame(c, DockLook::Classic, false);
}

bool modernDockAreaFrame(const DrawContext& c)
{
    return areaFrame(c, DockLook::Modern, false);
}

bool darkShadowDockAreaFrame(const DrawContext& c)
{
    return areaFrame(c, DockLook::Modern, true);
}

bool classicFloatingDockFrame(const DrawContext& c)
{
    const auto* option = ownOptionCast<StyleOptionFloatingDockFrame>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = option->rect;
    c.painter->setPen(activeMidlight(*option));
    // With the one-pixel pen the outline ends one pixel inside every side. For example, a rect
    // spanning 0..99 is outlined on columns 1 and 98.
    c.painter->drawRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 2, r.bottom() - 2)));
    return true;
}

bool modernFloatingDockFrame(const DrawContext& c)
{
    const auto* option = ownOptionCast<StyleOptionFloatingDockFrame>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = option->rect;
    const int e = frameRadius();
    const QColor frame = DrawContext::appExt(Id::FloatingDockFrameColor, QColor());
    // The corners outside the rounded frame take the frame's colour.
    const QSize corner(e + 1, e + 1);
    // Squares e+1 wide are painted in the frame colour at the four corners before the rounded
    // rectangle goes over them. The pixels outside the curve keep that colour, and scale 1 gives 9
    // by 9 squares.
    for (const QPoint& at : {r.topLeft(), QPoint(r.right() - e, r.top()), QPoint(r.left(), r.bottom() - e),
                             QPoint(r.right() - e, r.bottom() - e)})
        c.painter->fillRect(QRect(at, corner), frame);
    c.painter->setPen(frame);
    c.painter->setBrush(option->palette.brush(QPalette::Window));
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->drawRoundedRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1), e, e);
    return true;
}

bool darkShadowFloatingDockFrame(const DrawContext& c)
{
    const auto* option = ownOptionCast<StyleOptionFloatingDockFrame>(c.option);
    if (!option)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = option->rect;
    // The radius is one pixel more than frameRadius at whole scales: 9 at scale 1, and 13 at scale
    // 1.5.
    const int radius = qRound(8 * styleScale() + 1);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    c.painter->setPen(option->palette.color(QPalette::Midlight));
    c.painter->setBrush(option->palette.brush(QPalette::Base));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1), radius, radius);
    c.painter->drawPath(frame);
    // The header is drawn only for a widget whose "LUT" property converts to 1. Without a widget,
    // only the frame is drawn.
    if (!c.widget || c.widget->property("LUT").toInt() != 1)
        return true;
    // The header band of a look-up-table dock: round at the top, square at
    // the bottom, with a line below it.
    const int h = int(27 * styleScale()) - 2;
    {
        const PainterStateGuard clipped(c.painter, true);
        c.painter->setClipRect(QRect(r.left(), r.top(), r.width(), h), Qt::IntersectClip);
        c.painter->setPen(Qt::NoPen);
        c.painter->setBrush(option->palette.brush(QPalette::Window));
        // The rectangle runs radius pixels past h, and the clip stops at h, so the bottom corners
        // are cut off square.
        const QRectF tall(r.left() + 0.5, r.top() + 0.5, r.width() - 1, h + radius);
        c.painter->drawRoundedRect(tall, radius, radius);
    }
    // Local coordinates, from x 1 to the width less 2, on row h just below the clipped band.
    c.painter->drawLine(1, h, r.right() - r.left() - 1, h);
    return true;
}

bool classicDockTitleBar(const DrawContext& c)
{
    const StyleOptionDockTitleBar* bar = titleBarOption(c);
    if (!bar)
        return true;
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = bar->rect;
    c.painter->setPen(activeMidlight(*bar));
    // The band starts below this top line at y 1 and ends at titleHeight−2. The highlight line
    // then covers the band's last row.
    c.painter->drawLine(0, 0, r.right(), 0);
    c.painter->fillRect(QRect(QPoint(0, 1), QPoint(r.right() - r.left(), bar->titleHeight - 2)),
                        titleBandColor(*bar));
    drawHighlightLine(c, *bar);
    if (!bar->floating)
        drawBottomLine(c, *bar);
    drawTitle(c, *bar);
    return true;
}

bool modernDockTitleBar(const DrawContext& c)
{
    if (const StyleOptionDockTitleBar* bar = titleBarOption(c))
        modernTitleBar(c, *bar, titleBandColor(*bar), frameRadius());
    return true;
}

bool darkShadowDockTitleBar(const DrawContext& c)
{
    // The band here ignores customColor and always uses the tab background colour. Its corners are
    // one pixel rounder than the modern level's.
    if (const StyleOptionDockTitleBar* bar = titleBarOption(c))
        modernTitleBar(c, *bar, c.ext(Id::TabBackgroundColor, QColor()), frameRadius() + 1);
    return true;
}

}  // namespace Orvel::Style::Complex
