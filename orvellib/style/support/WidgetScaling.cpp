/*
 * Scales the minimum and maximum sizes of widgets and the margins, spacings and grid row and
 * column minimums of their layouts. It always starts from the unscaled values recorded in dynamic
 * properties the first time, so repeated calls with other factors do not compound. scaleWidget
 * always scales a widget's child layouts through scaleLayout, but its child widgets only when
 * recursive is true. scaleLayout recurses into nested layouts and invalidates each one afterwards.
 * A value is recorded only when the scale is not 1 and the value is not its unset default; a value
 * never recorded is left as it is.
 */
#include "orvellib/style/support/WidgetScaling.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Orvel::Style {
namespace {

constexpr int largestWidgetSize = QWIDGETSIZE_MAX;

bool ignoresScale(const QObject* object)
{
    // Any valid value of the property exempts the object, even false.
    return object->property(WidgetProperty::ignoreScale).isValid();
}

int scaledLayoutValue(int value, double scale)
{
    // The result is truncated toward zero: 5 at scale 1.5 gives 7.
    return int(value * scale);
}

QSize scaledSize(const QSize& size, double scale)
{
    // Sizes are rounded to nearest, capped at the largest widget size. For example, 10 at scale
    // 1.25 gives lround(12.5) = 13.
    return {std::min<int>(std::lround(size.width() * scale), largestWidgetSize),
            std::min<int>(std::lround(size.height() * scale), largestWidgetSize)};
}

// One size constraint of a widget (minimum or maximum): rescale from the
// remembered value, or remember the current one the first time it is scaled.
void scaleSizeLimit(QWidget* widget, const char* property, const QSize& current, bool isUnset,
                    const std::function<void(const QSize&)>& apply, double scale)
{
    const QVariant stored = widget->property(property);
    // Once a value is recorded, it is rescaled from the record on every call, even at scale 1,
    // which restores the original.
    if (stored.isValid()) {
        apply(scaledSize(stored.toSize(), scale));
    } else if (scale != 1.0 && !isUnset) {
        widget->setProperty(property, current);
        apply(scaledSize(current, scale));
    }
}

// One spacing value of a layout, remembered under its property.
void scaleSpacing(QLayout* layout, const char* property, int current, bool skipZero,
                  const std::function<void(int)>& apply, double scale)
{
    const QVariant stored = layout->property(property);
    if (stored.isValid()) {
        apply(scaledLayoutValue(stored.toInt(), scale));
    } else if (scale != 1.0 && !(skipZero && current == 0)) {
        layout->setProperty(property, current);
        apply(scaledLayoutValue(current, scale));
    }
}

void scaleMargins(QLayout* layout, double scale)
{
    const QVariant stored = layout->property(WidgetProperty::marginsScaled);
    QMargins base;
    if (stored.isValid()) {
        const QRect r = stored.toRect();
        // The four margins are stored in a QRect's x, y, width and height as left, top, right and
        // bottom.
        base = QMargins(r.x(), r.y(), r.width(), r.height());
    } else {
        base = layout->contentsMargins();
        // All-zero margins are neither recorded nor changed.
        if (scale == 1.0 || base.isNull())
            return;
        layout->setProperty(WidgetProperty::marginsScaled,
                            QRect(base.left(), base.top(), base.right(), base.bottom()));
    }
    layout->setContentsMargins(scaledLayoutValue(base.left(), scale), scaledLayoutValue(base.top(), scale),
                               scaledLayoutValue(base.right(), scale), scaledLayoutValue(base.bottom(), scale));
}

// Minimum row heights or column widths of a grid, remembered as a
// comma-separated list; a list whose length no longer fits is left alone.
void scaleGridLines(QLayout* layout, const char* property, int count, const std::function<int(int)>& get,
                    const std::function<void(int, int)>& set, double scale)
{
    const QVariant stored = layout->property(property);
    std::vector<int> base;
    if (!stored.isValid()) {
        if (scale == 1.0)
            return;
        QStringList texts;
        for (int i = 0; i < count; ++i) {
            base.push_back(get(i));
            texts << QString::number(base.back());
        }
        layout->setProperty(property, texts.join(QLatin1Char(',')));
    } else {
        // A piece that is not a number reads as 0.
        const QStringList texts = stored.toString().split(QLatin1Char(','));
        // If the grid gained or lost rows or columns since the values were recorded, none of its
        // lines is rescaled.
        if (texts.size() != count)
            return;
        for (const QString& text : texts)
            base.push_back(text.toInt());
    }
    for (int i = 0; i < count; ++i)
        set(i, scaledLayoutValue(base[size_t(i)], scale));
}

// The vertical and horizontal spacing of a grid or form layout.
template <typename TwoWayLayout>
void scaleTwoWaySpacing(TwoWayLayout* layout, double scale)
{
    scaleSpacing(
        layout, WidgetProperty::vSpacingScaled, layout->verticalSpacing(), false,
        [layout](int v) { layout->setVerticalSpacing(v); }, scale);
    scaleSpacing(
        layout, WidgetProperty::hSpacingScaled, layout->horizontalSpacing(), false,
        [layout](int v) { layout->setHorizontalSpacing(v); }, scale);
}

void scaleOwnLayoutValues(QLayout* layout, double scale)
{
    scaleMargins(layout, scale);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        scaleTwoWaySpacing(grid, scale);
        scaleGridLines(
            grid, WidgetProperty::minRowScaled, grid->rowCount(),
            [grid](int i) { return grid->rowMinimumHeight(i); },
            [grid](int i, int v) { grid->setRowMinimumHeight(i, v); }, scale);
        scaleGridLines(
            grid, WidgetProperty::minColumnScaled, grid->columnCount(),
            [grid](int i) { return grid->columnMinimumWidth(i); },
            [grid](int i, int v) { grid->setColumnMinimumWidth(i, v); }, scale);
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        scaleTwoWaySpacing(form, scale);
    } else {
        scaleSpacing(
            layout, WidgetProperty::spacingScaled, layout->spacing(), true,
            [layout](int v) { layout->setSpacing(v); }, scale);
    }
}

void scaleOwnWidgetSizes(QWidget* widget, double scale)
{
    const QLayout::SizeConstraint constraint = widget->layout() ? widget->layout()->sizeConstraint()
                                                                : QLayout::SetDefaultConstraint;
    // A limit set by the widget's layout constraint belongs to the layout and is left alone here.
    const bool layoutSetsMinimum = constraint == QLayout::SetMinimumSize
        || constraint == QLayout::SetMinAndMaxSize;
    const bool layoutSetsMaximum = constraint == QLayout::SetMaximumSize
        || constraint == QLayout::SetMinAndMaxSize;
    if (!layoutSetsMinimum) {
        const QSize minimum = widget->minimumSize();
        scaleSizeLimit(
            widget, WidgetProperty::minSizeScaled, minimum, minimum == QSize(0, 0),
            [widget](const QSize& s) { widget->setMinimumSize(s); }, scale);
    }
    if (!layoutSetsMaximum) {
        const QSize maximum = widget->maximumSize();
        scaleSizeLimit(
            widget, WidgetProperty::maxSizeScaled, maximum, maximum == QSize(largestWidgetSize, largestWidgetSize),
            [widget](const QSize& s) { widget->setMaximumSize(s); }, scale);
    }
}

}  // namespace

void scaleWidget(QWidget* widget, bool recursive, double scale)
{
    if (!widget)
        return;
    // The exemption covers only this widget's own sizes; its children are still walked below.
    if (!ignoresScale(widget))
        scaleOwnWidgetSizes(widget, scale);
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            if (recursive)
                scaleWidget(childWidget, true, scale);
        } else if (auto* childLayout = qobject_cast<QLayout*>(child)) {
            scaleLayout(childLayout, scale);
        }
    }
}

void scaleLayout(QLayout* layout, double scale)
{
    if (!layout)
        return;
    if (!ignoresScale(layout))
        scaleOwnLayoutValues(layout, scale);
    for (QObject* child : layout->children()) {
        if (auto* childLayout = qobject_cast<QLayout*>(child))
            scaleLayout(childLayout, scale);
    }
    // Invalidating makes the layout recompute its geometry with the new values.
    layout->invalidate();
}

void scaleWidgetToStyle(QWidget* widget, bool recursive)
{
    // Under any other style this does nothing.
    if (const auto* style = qobject_cast<const OrvelStyle*>(QApplication::style()))
        scaleWidget(widget, recursive, style->scale());
}

}  // namespace Orvel::Style
