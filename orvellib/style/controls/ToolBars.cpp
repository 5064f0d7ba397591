/*
 * Paints toolbar borders, splitter handles and the status bar size grip. Splitters fill a hover
 * tint and then tile a recoloured handle image inside a small grip rectangle centred in the
 * splitter. The toolbar drawer picks by the context's shape string: TopBar or a zero line width
 * paints nothing, ToolBar draws a dark-and-light double frame, and any other shape paints the edge
 * list from toolBarLines in order. The size grip draws one of four skin images chosen by state.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DerivedColors.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/HandleImage.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionToolBar>
#include <QWidget>

namespace Orvel::Style::Controls {

void drawToolbarHandle(QPainter* painter, const QStyleOption* option, const QRect& rect, Qt::Orientation direction,
                       const QWidget* widget)
{
    // When the handle image cannot be loaded nothing is drawn.
    QImage image = handleImage("skin/toolbar-handle-simple.png");
    if (image.isNull())
        return;
    recolourHandle(image, shadowLineColor(option->palette, widget), option->palette.color(QPalette::Light));
    // Tiles are two pixels apart, and only whole tiles are drawn. A 30-pixel run with a 4-pixel
    // image gives a step of 6 and 5 tiles.
    const int stepX = image.width() + 2;
    const int stepY = image.height() + 2;
    const int count = direction == Qt::Horizontal ? rect.width() / stepX : rect.height() / stepY;
    for (int i = 0; i < count; ++i) {
        const QPoint at = direction == Qt::Horizontal ? QPoint(rect.x() + i * stepX, rect.y())
                                                      : QPoint(rect.x(), rect.y() + i * stepY);
        painter->drawImage(at, image);
    }
}

// Returns a strip 3 pixels thick and a third as long as the rectangle, centred in it. For r at
// (0,0) of size 9x30 side by side, that is x 3, y 14 - 10 = 4, size 3x10.
QRect splitterGrip(const QRect& r, bool sideBySide)
{
    const int w = r.width();
    const int h = r.height();
    if (sideBySide)
        return QRect(r.left() + (r.right() - r.left() - 1) / 2, (r.top() + r.bottom()) / 2 - h / 6, 3, h / 3);
    return QRect((r.left() + r.right()) / 2 - w / 6, r.top() + (r.bottom() - r.top() - 1) / 2, w / 3, 3);
}

bool sizeGrip(const DrawContext& c)
{
    const QStyle::State s = c.option->state;
    // Disabled wins over pressed, pressed over hover, and hover over the normal image.
    const char* name = !s.testFlag(QStyle::State_Enabled) ? "skin/statusbar-resizeico-disabled.png"
        : s.testFlag(QStyle::State_Sunken)                ? "skin/statusbar-resizeico-clicked.png"
        : s.testFlag(QStyle::State_MouseOver)             ? "skin/statusbar-resizeico-hover.png"
                                                          : "skin/statusbar-resizeico.png";
    QPixmap skin;
    if (c.style->loadSkinPixmap(name, skin))
        c.painter->drawPixmap(c.option->rect.x(), c.option->rect.y() - 5, skin);
    return true;
}

bool splitter(const DrawContext& c)
{
    const QStyleOption& o = *c.option;
    // Only an enabled splitter under the mouse gets the tint, which falls back to half-transparent
    // white.
    if (o.state.testFlag(QStyle::State_Enabled) && o.state.testFlag(QStyle::State_MouseOver))
        c.painter->fillRect(o.rect, c.ext(ExtendedColorId::Splitter1, QColor(255, 255, 255, 128)));
    const bool sideBySide = o.state.testFlag(QStyle::State_Horizontal);
    // A side-by-side splitter gets a vertical grip, so its tiles run downwards.
    drawToolbarHandle(c.painter, c.option, splitterGrip(o.rect, sideBySide),
                      sideBySide ? Qt::Vertical : Qt::Horizontal, c.widget);
    return true;
}

namespace {

// The Second edges sit one pixel inside the matching outer edge.
void drawEdge(QPainter* p, const QRect& r, ToolBarEdge edge)
{
    switch (edge) {
    case ToolBarEdge::Top:
        p->drawLine(r.left(), r.top(), r.right(), r.top());
        break;
    case ToolBarEdge::SecondTop:
        p->drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
        break;
    case ToolBarEdge::Bottom:
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        break;
    case ToolBarEdge::SecondBottom:
        p->drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
        break;
    case ToolBarEdge::Left:
        p->drawLine(r.left(), r.top(), r.left(), r.bottom());
        break;
    case ToolBarEdge::SecondLeft:
        p->drawLine(r.left() + 1, r.top(), r.left() + 1, r.bottom());
        break;
    case ToolBarEdge::Right:
        p->drawLine(r.right(), r.top(), r.right(), r.bottom());
        break;
    case ToolBarEdge::SecondRight:
        p->drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom());
        break;
    }
}

void drawToolBarDoubleFrame(const DrawContext& c, const QStyleOptionToolBar& bar)
{
    // The guard and the clip keep the pen, brush and clip changes from outlasting this frame.
    const PainterStateGuard guard(c.painter, true);
    QRect r = bar.rect;
    c.painter->setClipRect(r, Qt::IntersectClip);
    // The right edge comes in one pixel for a stroked QRect, and the -1 top for left, right and
    // top areas pushes the top border outside the clip. Top areas also lose their bottom row. Any
    // other area is framed with only the clip applied.
    switch (bar.toolBarArea) {
    case Qt::LeftToolBarArea:
    case Qt::RightToolBarArea:
        r.adjust(0, -1, -1, 0);
        break;
    case Qt::TopToolBarArea:
        r.adjust(0, -1, -1, -1);
        break;
    case Qt::BottomToolBarArea:
        r.adjust(0, 0, -1, 0);
        break;
    default:
        break;
    }
    c.painter->setBrush(Qt::NoBrush);
    c.painter->setPen(bar.palette.color(QPalette::Dark));
    c.painter->drawRect(r);
    // The light rectangle sits one pixel inside the dark one, forming the second frame.
    c.painter->setPen(bar.palette.color(QPalette::Light));
    c.painter->drawRect(r.adjusted(1, 1, -1, -1));
}

}  // namespace

// Lists the edges to stroke in paint order, each marked for the shadow pen or the light pen; later
// entries overwrite earlier ones where they cross. A middle toolbar at the top gives a shadow
// Bottom then a light Top. An End toolbar at the top adds a light Bottom with a shadow
// SecondBottom. Areas not listed return an empty list, so nothing is stroked.
std::vector<ToolBarLine> toolBarLines(Qt::ToolBarArea area, QStyleOptionToolBar::ToolBarPosition position)
{
    using P = QStyleOptionToolBar;
    const bool end = position == P::End;
    const bool onlyOne = position == P::OnlyOne;
    const bool middleOrEnd = position == P::Middle || end;
    std::vector<ToolBarLine> lines;
    switch (area) {
    case Qt::TopToolBarArea:
        if (end || onlyOne)
            lines = {{ToolBarEdge::Bottom, false}, {ToolBarEdge::SecondBottom, true}};
        else
            lines = {{ToolBarEdge::Bottom, true}};
        lines.push_back({ToolBarEdge::Top, false});
        break;
    case Qt::BottomToolBarArea:
        if (middleOrEnd)
            lines.push_back({ToolBarEdge::Bottom, true});
        else
            lines = {{ToolBarEdge::SecondBottom, true}, {ToolBarEdge::Bottom, false}};
        if (end)
            lines.insert(lines.end(), {{ToolBarEdge::Top, true}, {ToolBarEdge::SecondTop, false}});
        else
            lines.push_back({ToolBarEdge::Top, false});
        break;
    case Qt::LeftToolBarArea:
        if (middleOrEnd)
            lines.push_back({ToolBarEdge::Left, false});
        if (end)
            lines.insert(lines.end(), {{ToolBarEdge::SecondRight, true}, {ToolBarEdge::Right, false}});
        else
            lines.push_back({ToolBarEdge::Right, true});
        break;
    case Qt::RightToolBarArea:
        if (middleOrEnd)
            lines.push_back({ToolBarEdge::Right, true});
        if (end || onlyOne)
            lines.insert(lines.end(), {{ToolBarEdge::Left, true}, {ToolBarEdge::SecondLeft, false}});
        else
            lines.push_back({ToolBarEdge::Left, false});
        break;
    default:
        break;
    }
    return lines;
}

bool toolBar(const DrawContext& c)
{
    const auto* bar = optionCast<QStyleOptionToolBar>(c.option, 1);
    if (!bar)
        return false;
    const QString shape = c.shape();
    // Both cases report the toolbar as drawn without painting anything.
    if (shape == QLatin1String(Shape::TopBar) || bar->lineWidth == 0)
        return true;
    if (shape == QLatin1String(Shape::ToolBar)) {
        drawToolBarDoubleFrame(c, *bar);
        return true;
    }
    const QColor shadow = shadowLineColor(bar->palette, c.widget);
    // The light pen is the window colour made 4% lighter.
    const QColor light = bar->palette.color(QPalette::Window).lighter(104);
    // Only the pen is restored afterwards; no other painter state is changed by the loop.
    const QPen entryPen = c.painter->pen();
    for (const ToolBarLine& line : toolBarLines(bar->toolBarArea, bar->positionWithinLine)) {
        c.painter->setPen(line.shadow ? shadow : light);
        drawEdge(c.painter, bar->rect, line.edge);
    }
    c.painter->setPen(entryPen);
    return true;
}

}  // namespace Orvel::Style::Controls
