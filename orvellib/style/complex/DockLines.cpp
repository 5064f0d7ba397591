/*
 * Works out, without drawing anything, the lines that outline a main window's docks and dock areas
 * in the classic and modern looks. dockSeparatorLines walks the rows of the first list and, for
 * each row, takes the item at that row from all four lists. appendItemLines drops anything that is
 * not a shown main-window item, then passes the item's geometry and its widget's margins to the
 * classic or modern helper. dockAreaFrameLines needs only a size, a Qt::DockWidgetArea and
 * margins. Both return lines in the order they were appended.
 */
#include "orvellib/style/complex/DockLines.h"

#include "orvellib/gui/MainWindowItem.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QWidget>

namespace Orvel::Style {
namespace {

// Which of the four lists an item comes from: the first two hold the docks
// stacked on the left and right sides, the last two those on the top and
// bottom.
enum class ListKind { First, Second, Across };

// For side lists (First, Second) the top and bottom edges are always drawn, and a vertical edge is
// added only on a side with a positive margin; Across lists swap those roles. Example: a First
// item with margins (2,0,0,0) gives its top, bottom and left edges.
void appendClassicItemLines(QVector<QLine>& lines, const QRect& g, const QMargins& m, ListKind kind)
{
    if (kind != ListKind::Across) {
        lines << QLine(g.topLeft(), g.topRight()) << QLine(g.bottomLeft(), g.bottomRight());
        if (m.left() > 0)
            lines << QLine(g.topLeft(), g.bottomLeft());
        if (m.right() > 0)
            lines << QLine(g.topRight(), g.bottomRight());
        return;
    }
    lines << QLine(g.topLeft(), g.bottomLeft()) << QLine(g.topRight(), g.bottomRight());
    if (m.top() > 0)
        lines << QLine(g.topLeft(), g.topRight());
    if (m.bottom() > 0)
        lines << QLine(g.bottomLeft(), g.bottomRight());
}

// Only edges on a side with a positive margin are drawn, so the long edges never appear. Side
// lines start one pixel above the item. In the Second list the left line stops one pixel short of
// the bottom and the right line one pixel past it. Example: g from (0,10) to (99,59), Second,
// right margin 1 gives (99,9)-(99,60).
void appendModernItemLines(QVector<QLine>& lines, const QRect& g, const QMargins& m, ListKind kind)
{
    if (kind == ListKind::Across) {
        if (m.top() > 0)
            lines << QLine(g.topLeft(), g.topRight());
        if (m.bottom() > 0)
            lines << QLine(g.bottomLeft(), g.bottomRight());
        return;
    }
    const bool second = kind == ListKind::Second;
    if (m.left() > 0)
        lines << QLine(g.left(), g.top() - 1, g.left(), second ? g.bottom() - 1 : g.bottom());
    if (m.right() > 0)
        lines << QLine(g.right(), g.top() - 1, g.right(), second ? g.bottom() + 1 : g.bottom());
}

void appendItemLines(QVector<QLine>& lines, const QList<QLayoutItem*>& list, int row, ListKind kind, DockLook look)
{
    // QList::value returns null past the end, so a list shorter than the first adds nothing for
    // later rows; items of any other layout-item type are skipped.
    auto* item = dynamic_cast<GUI::MainWindowItem*>(list.value(row));
    if (!item)
        return;
    // Qt's emptiness test reads the widget; an item without one counts as
    // shown, without margins.
    const QWidget* widget = item->widget();
    if (widget && item->isEmpty())
        return;
    const QRect g = GUI::mainWindowItemGeometry(*item);
    const QMargins m = widget ? widget->contentsMargins() : QMargins();
    if (look == DockLook::Classic)
        appendClassicItemLines(lines, g, m, kind);
    else
        appendModernItemLines(lines, g, m, kind);
}

}  // namespace

QVector<QLine> dockSeparatorLines(const StyleOptionDockAreaSeparators& option, DockLook look)
{
    QVector<QLine> lines;
    // Only the first list's size bounds the rows, so entries of the other lists beyond that count
    // are never visited.
    for (int row = 0; row < option.first.size(); ++row) {
        appendItemLines(lines, option.first, row, ListKind::First, look);
        appendItemLines(lines, option.second, row, ListKind::Second, look);
        appendItemLines(lines, option.third, row, ListKind::Across, look);
        appendItemLines(lines, option.fourth, row, ListKind::Across, look);
    }
    return lines;
}

QVector<QLine> dockAreaFrameLines(int right, int bottom, int area, const QMargins& margins, const QRect& titleRect,
                                  DockLook look)
{
    const bool modern = look == DockLook::Modern;
    const QLine top(0, 0, right, 0);
    const QLine base(0, bottom, right, bottom);
    // The modern lines of a top or bottom area reach four pixels above it.
    const int sideTop = modern && (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) ? -4 : 0;
    const QLine left(0, sideTop, 0, bottom);
    const QLine rightLine(right, sideTop, right, bottom);
    QVector<QLine> lines;
    switch (area) {
    case Qt::LeftDockWidgetArea:
    case Qt::RightDockWidgetArea:
        // Side areas lose their top line in the modern look; the base line is always drawn.
        if (!modern)
            lines << top;
        lines << base;
        if (margins.left() > 0)
            lines << left;
        if (margins.right() > 0)
            lines << rightLine;
        // Only the modern look underlines the title, and only when the title rectangle is valid.
        if (modern && titleRect.isValid())
            lines << QLine(titleRect.bottomLeft(), titleRect.bottomRight());
        break;
    case Qt::TopDockWidgetArea:
    case Qt::BottomDockWidgetArea:
        lines << left << rightLine;
        if (margins.top() > 0)
            lines << top;
        if (margins.bottom() > 0)
            lines << base;
        break;
    default:
        // Any other area value gets just the two side lines; sideTop is 0 here, so they run from 0
        // to bottom.
        lines << left << rightLine;
        break;
    }
    return lines;
}

}  // namespace Orvel::Style
