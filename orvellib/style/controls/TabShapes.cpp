/*
 * Paints tab backgrounds for three looks: classic, modern rounded and a shadowed header. The
 * classic drawer paints only triangular tabs; for rounded tabs it returns true without drawing.
 * All three work out which side of the pane the bar sits on with sideOf and clip to the option
 * rect under a PainterStateGuard. They take colours from extended colour ids with palette
 * fallbacks, and the fill of a selected tab can be overridden by the widget's ActiveTabColor
 * property. Each returns false when the option is not a QStyleOptionTab.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/resources/ExtendedColorId.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/PainterStateGuard.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/support/TabShapeKinds.h"
#include "orvellib/style/WidgetProperties.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace Orvel::Style::Controls {
namespace {

using Id = ExtendedColorId;

enum class Side { North, South, West, East };

// Any shape not listed, the north shapes included, maps to North.
Side sideOf(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        return Side::South;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        return Side::West;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        return Side::East;
    default:
        return Side::North;
    }
}

// A tab counts as first when it begins the bar or is the only tab.
bool isFirst(const QStyleOptionTab& tab)
{
    return tab.position == QStyleOptionTab::Beginning || tab.position == QStyleOptionTab::OnlyOneTab;
}

bool selected(const DrawContext& c)
{
    return c.option->state.testFlag(QStyle::State_Selected);
}

// The widget's "ActiveTabColor" when it holds a valid colour, else the fallback.
QColor activeTabColor(const DrawContext& c, const QColor& fallback)
{
    if (c.widget) {
        const QColor color = c.widget->property(WidgetProperty::activeTabColor).value<QColor>();
        if (color.isValid())
            return color;
    }
    return fallback;
}

struct TabColors {
    QColor lineHighlight;
    QColor lineShadow;
    QColor tabShadow;
};

// The fallbacks are Dark for the line highlight, Light for the line shadow and Mid for the tab
// shadow.
TabColors tabColors(const DrawContext& c)
{
    const QPalette& pal = c.option->palette;
    return {c.ext(Id::TabLineHighlight, pal.color(QPalette::Dark)),
            c.ext(Id::TabLineShadow, pal.color(QPalette::Light)), c.ext(Id::TabShadow, pal.color(QPalette::Mid))};
}

// The widget itself wins if it is a QTabWidget; otherwise its direct parent is tried, and null
// comes back if neither is one.
const QTabWidget* tabWidgetOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (const auto* own = qobject_cast<const QTabWidget*>(widget))
        return own;
    return qobject_cast<const QTabWidget*>(widget->parentWidget());
}

}  // namespace

bool classicTabShape(const DrawContext& c)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return false;
    // Rounded tabs are claimed as handled but get no painted shape from this drawer.
    if (!isTriangularTab(tab->shape))
        return true;
    const bool sel = selected(c);
    const bool first = isFirst(*tab);
    const QString shape = c.shape();
    // The border flag is set only for the BorderOver and BorderNone shape strings.
    const bool bordered = shape == QLatin1String(Shape::BorderOver) || shape == QLatin1String(Shape::BorderNone);
    const TabColors colors = tabColors(c);
    const QColor active = activeTabColor(c, c.option->palette.color(QPalette::Window));

    QRect r = c.option->rect;
    // Inside a tab widget every tab moves down by the widget's top margin, and only the first tab
    // also moves right by its left margin.
    if (const QTabWidget* tabWidget = tabWidgetOf(c.widget)) {
        const QMargins margins = tabWidget->contentsMargins();
        if (first)
            r.setLeft(r.left() + margins.left());
        r.setTop(r.top() + margins.top());
    }
    const PainterStateGuard guard(c.painter, false);
    const Side side = sideOf(tab->shape);
    // A north tab gives up its last row, so that row stays outside the clip.
    if (side == Side::North)
        r.setBottom(r.bottom() - 1);
    // The clip is set before the rectangle is widened below, so anything pushed past it is cut
    // off.
    c.painter->setClipRect(r, Qt::IntersectClip);
    QRect d;
    // The first north tab in a bordered shape extends one pixel left, outside the clip, so its
    // left outline is not painted.
    if (side == Side::North && bordered && first) {
        r.setLeft(r.left() - 1);
        d = r.adjusted(0, 0, -1, 0);
    } else {
        // With a one-pixel pen a stroked QRect reaches one pixel past its right and bottom. Each
        // adjustment keeps three outline sides inside the clip and puts the side facing the pane
        // just outside it, so that side stays open.
        switch (side) {
        case Side::North:
            d = r.adjusted(0, 0, -1, 0);
            break;
        case Side::South:
            d = r.adjusted(0, -1, -1, -1);
            break;
        case Side::West:
            d = r.adjusted(0, 0, 0, -1);
            break;
        case Side::East:
            d = r.adjusted(-1, 0, -1, -1);
            break;
        }
    }
    c.painter->setPen(sel ? colors.lineHighlight : colors.lineShadow);
    c.painter->setBrush(sel ? active : colors.tabShadow);
    c.painter->drawRect(d);
    // An unselected tab gets a highlight line along its pane-side edge; a selected tab gets none
    // there, so its fill meets the pane.
    if (!sel) {
        c.painter->setPen(colors.lineHighlight);
        switch (side) {
        case Side::North:
            c.painter->drawLine(r.bottomLeft(), r.bottomRight());
            break;
        case Side::South:
            c.painter->drawLine(r.topLeft(), r.topRight());
            break;
        case Side::West:
            c.painter->drawLine(r.topRight(), r.bottomRight());
            break;
        case Side::East:
            c.painter->drawLine(r.topLeft(), r.bottomLeft());
            break;
        }
    }
    return true;
}

bool modernTabShape(const DrawContext& c)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return false;
    const bool sel = selected(c);
    const TabColors colors = tabColors(c);
    // When the widget sets no valid ActiveTabColor, the selected fill is ActiveTabHeaderColor,
    // falling back to the palette's Dark.
    const QColor active = activeTabColor(c,
                                         c.ext(Id::ActiveTabHeaderColor, c.option->palette.color(QPalette::Dark)));
    const PainterStateGuard guard(c.painter, true);
    const QRect& r = c.option->rect;
    c.painter->setClipRect(r, Qt::IntersectClip);
    // Every tab except the last extends one pixel along the bar, so its outline overlaps the next
    // tab's first column. A north tab spanning x 0..99 ends at 100 unless it is the End tab.
    const int e = tab->position != QStyleOptionTab::End ? 1 : 0;
    int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const Side side = sideOf(tab->shape);
    switch (side) {
    case Side::North:
        x2 += e;
        // The pane-side coordinate is pulled in one pixel so the outline stays inside the clip.
        y2 -= 1;
        break;
    case Side::South:
        x2 += e;
        y1 += 1;
        break;
    case Side::West:
        x2 -= 1;
        y2 += e;
        break;
    case Side::East:
        x1 += 1;
        y2 += e;
        break;
    }
    c.painter->setPen(sel ? colors.lineHighlight : colors.lineShadow);
    c.painter->setBrush(sel ? active : colors.tabShadow);
    c.painter->setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel offset puts one-pixel antialiased strokes on pixel centres instead of
    // spreading them over two pixels.
    const QRectF outline(x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double radius = c.style->scaled(4);
    path.addRoundedRect(outline, radius, radius);
    // The half rectangle on the pane side is merged with the rounded rect under WindingFill and
    // simplified, so only the two corners away from the pane are rounded. For a north tab, the
    // half runs from the vertical centre to the bottom.
    QRectF half = outline;
    switch (side) {
    case Side::North:
        half.setTop(outline.center().y());
        break;
    case Side::South:
        half.setBottom(outline.center().y());
        break;
    case Side::West:
        half.setLeft(outline.center().x());
        break;
    case Side::East:
        half.setRight(outline.center().x());
        break;
    }
    path.addRect(half);
    c.painter->drawPath(path.simplified());
    c.painter->setRenderHint(QPainter::Antialiasing, false);

    // A width-0 pen gives a cosmetic one-pixel line. A selected tab repaints its pane edge in its
    // own fill colour, inset one pixel at each end, while an unselected tab gets a full-length
    // highlight line.
    QPen line(sel ? active : colors.lineHighlight, 0);
    c.painter->setPen(line);
    const int inset = sel ? 1 : 0;
    switch (side) {
    case Side::North:
        c.painter->drawLine(x1 + inset, y2, x2 - inset, y2);
        break;
    case Side::South:
        c.painter->drawLine(x1 + inset, y1, x2 - inset, y1);
        break;
    case Side::West:
        c.painter->drawLine(x2, y1 + inset, x2, y2 - inset);
        break;
    case Side::East:
        c.painter->drawLine(x1, y1 + inset, x1, y2 - inset);
        break;
    }
    return true;
}

namespace {

// What the shadowed tab header knows about the bar a tab belongs to. Without a
// tab bar the tab is drawn as the only tab of its bar.
struct HeaderBar {
    // Stays 1 without a tab bar, so the single-tab branches below are chosen.
    int count = 1;
    int current = 0;
    const QTabBar* bar = nullptr;

    explicit HeaderBar(const QWidget* widget)
        : bar(qobject_cast<const QTabBar*>(widget))
    {
        if (bar) {
            count = bar->count();
            current = bar->currentIndex();
        }
    }
    // Without a bar every point maps to index 0.
    int indexAt(const QPoint& point) const { return bar ? bar->tabAt(point) : 0; }
};

bool inFloatingDock(const QWidget* widget)
{
    // The widget itself and each ancestor are tested by class name with inherits.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->inherits("Orvel::GUI::FloatingDock"))
            return true;
    }
    return false;
}

// A null widget counts as not having the property.
bool parentProperty(const QWidget* widget, const char* name)
{
    return widget && boolProperty(widget->parentWidget(), name);
}

}  // namespace

bool darkShadowTabShape(const DrawContext& c)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return false;
    const HeaderBar bar(c.widget);
    const bool prefTab = parentProperty(c.widget, WidgetProperty::prefTab);
    const bool allTabs = parentProperty(c.widget, WidgetProperty::allTabs);
    const bool tabDoc = parentProperty(c.widget, WidgetProperty::tabDoc);
    const bool ownBar = c.widget && c.widget->inherits("Orvel::GUI::TabBar");
    const bool inDock = ownBar && inFloatingDock(c.widget);
    const bool first = isFirst(*tab);
    const bool sel = selected(c);

    // The border always comes from the Active colour group, whatever the widget's state.
    const QColor border = c.option->palette.color(QPalette::Active, QPalette::Midlight);
    // An unset ActiveTabHeaderColor falls back to an invalid QColor.
    const QColor header = c.ext(Id::ActiveTabHeaderColor, QColor());
    const QColor active = activeTabColor(c, c.ext(Id::TabRealBackgroundColor, QColor()));

    const PainterStateGuard guard(c.painter, true);
    c.painter->setClipRect(c.option->rect, Qt::IntersectClip);
    c.painter->setRenderHint(QPainter::Antialiasing, true);

    const QRect& o = c.option->rect;
    double x = o.x(), y = o.y(), w = o.width(), h = o.height();
    // Sets t, how far the tab grows outward on the side away from the pane. It is 0 when the
    // widget is neither the custom TabBar nor in a tabDoc parent, 0.7 for that TabBar outside a
    // floating dock and not in tabDoc, and 1 otherwise. For a north tab with t = 1, y drops by 1
    // and h is unchanged.
    const double t = !(ownBar || tabDoc) ? 0.0 : (ownBar && !inDock && !tabDoc ? 0.7 : 1.0);
    // The first tab of such a bar also grows one pixel backwards along the bar.
    const double s = (ownBar || tabDoc) && first ? 1.0 : 0.0;
    switch (sideOf(tab->shape)) {
    case Side::North:
        x -= s;
        y -= t;
        w += s;
        h += t - 1;
        break;
    case Side::South:
        x -= s;
        y += 1;
        w += s;
        h += t - 1;
        break;
    case Side::West:
        x -= t;
        y -= s;
        w += t - 1;
        h += s;
        break;
    case Side::East:
        x += 1;
        y -= s;
        w += t - 1;
        h += s;
        break;
    }
    const double r6 = c.style->scaled(6);

    // With two or more tabs a header-coloured strip is painted behind the tab. The first tab in
    // allTabs or prefTab rounds its top-left corner, the End tab rounds its top-right corner, and
    // every other tab fills a plain rectangle. The strip paths use x and y directly for every
    // side.
    if (bar.count >= 2) {
        QPainterPath strip;
        QLineF top(x, y + 0.5, x + w, y + 0.5);
        if (first && (allTabs || prefTab)) {
            strip.moveTo(x, y + h - 1);
            strip.lineTo(x, y + r6);
            strip.arcTo(QRectF(x, y, 2 * r6, 2 * r6), 180, -90);
            strip.lineTo(x + w, y);
            strip.lineTo(x + w, y + h - 1);
            strip.closeSubpath();
            top = QLineF(x + w - r6, y + 0.5, x + w, y + 0.5);
        } else if (tab->position == QStyleOptionTab::End) {
            strip.moveTo(x, y);
            strip.lineTo(x + w - r6, y);
            strip.arcTo(QRectF(x + w - 2 * r6, y, 2 * r6, 2 * r6), 90, -90);
            strip.lineTo(x + w, y + h - 1);
            strip.lineTo(x, y + h - 1);
            strip.closeSubpath();
            top = QLineF(x, y + 0.5, x + r6, y + 0.5);
        } else {
            strip.addRect(QRectF(x, y, w, h - 1));
        }
        c.painter->fillPath(strip, header);
        c.painter->setPen(border);
        c.painter->drawLine(top);
    }

    c.painter->setPen(border);
    // An unselected tab in a bar of other than one tab gets only a stroked outline with no fill,
    // and the drawer returns early.
    if (!sel && bar.count != 1) {
        const double xs = x + 0.5, ys = y + 0.5, ws = w - 1, hs = h - 1;
        QPainterPath outline;
        // A plain first tab gets square left and top edges only.
        if (first && !allTabs && !prefTab && !inDock) {
            outline.moveTo(xs, ys + hs);
            outline.lineTo(xs, ys);
            outline.lineTo(xs + ws, ys);
        } else {
            // For a non-first tab the bar index is found from the tab's centre. Tabs after the
            // current one curve at their top-right end, the rest at their top-left. The first tab
            // in a floating dock uses a scaled radius of 8.
            const int index = first ? 0 : bar.indexAt(o.center());
            if (bar.current < index) {
                outline.moveTo(xs, ys);
                outline.lineTo(xs + ws - r6, ys);
                outline.arcTo(QRectF(xs + ws - 2 * r6, ys, 2 * r6, 2 * r6), 90, -90);
                outline.lineTo(xs + ws, ys + hs);
            } else {
                const double radius = inDock && first ? c.style->scaled(8) : r6;
                outline.moveTo(xs, ys + hs);
                outline.lineTo(xs, ys + radius);
                outline.arcTo(QRectF(xs, ys, 2 * radius, 2 * radius), 180, -90);
                outline.lineTo(xs + ws, ys);
            }
        }
        c.painter->setBrush(Qt::NoBrush);
        if (!outline.isEmpty())
            c.painter->drawPath(outline);
        return true;
    }

    // A selected tab is filled with the active colour; an unselected lone tab is filled with the
    // header colour.
    c.painter->setBrush(sel ? active : header);
    const QRectF R(x + 0.5, y + 0.5, w - 1, h - 1);
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    // The added square covers everything but an r6 band on the side away from the pane, so only
    // the two outer corners stay rounded.
    if (allTabs || prefTab || !first) {
        shape.addRoundedRect(R, r6, r6);
        QRectF square = R;
        switch (sideOf(tab->shape)) {
        case Side::North:
            square.setTop(R.top() + r6);
            break;
        case Side::South:
            square.setBottom(R.bottom() - r6);
            break;
        case Side::West:
            square.setLeft(R.left() + r6);
            break;
        case Side::East:
            square.setRight(R.right() - r6);
            break;
        }
        shape.addRect(square);
    } else {
        const double r8 = c.style->scaled(8);
        shape.addRoundedRect(R.adjusted(r8 / 2, 0, 0, 0), r6, r6);
        shape.addRect(R.adjusted(0, r8, 0, 0));
        if (inDock)
            shape.addEllipse(QRectF(R.left(), R.top(), 2 * r8, 2 * r8));
        else
            shape.addRect(R.adjusted(0, 0, -r6, 0));
    }
    c.painter->drawPath(shape.simplified());
    // The selected tab overdraws its pane-side border in the active colour, one pixel in from each
    // end, so it opens onto the pane.
    if (sel) {
        c.painter->setPen(active);
        switch (sideOf(tab->shape)) {
        case Side::North:
            c.painter->drawLine(QLineF(R.left() + 1, R.bottom(), R.right() - 1, R.bottom()));
            break;
        case Side::South:
            c.painter->drawLine(QLineF(R.left() + 1, R.top(), R.right() - 1, R.top()));
            break;
        case Side::West:
            c.painter->drawLine(QLineF(R.right(), R.top() + 1, R.right(), R.bottom() - 1));
            break;
        case Side::East:
            c.painter->drawLine(QLineF(R.left(), R.top() + 1, R.left(), R.bottom() - 1));
            break;
        }
    }
    return true;
}

}  // namespace Orvel::Style::Controls
