/*
 * Computes sub-element rectangles for the classic and modern drawing levels. Each level's
 * subElementRect wraps its arguments in a DrawContext and asks a switch for a rectangle, which
 * returns nullopt for any element it does not handle. ModernStyle then falls back to OrvelStyle's
 * version, and that one to QCommonStyle, so the modern level inherits every classic case it does
 * not override. An empty QRect counts as an answer, not a fall-back: helpers return it when the
 * option has the wrong type, and that ends the chain. The pure geometry for tab buttons, tool-bar
 * handles and the custom selector squares comes from SubElementGeometry.
 */
#include "orvellib/style/ModernStyle.h"
#include "orvellib/style/OrvelStyle.h"

#include "orvellib/style/metrics/MetricValues.h"
#include "orvellib/style/metrics/SubElementGeometry.h"
#include "orvellib/style/StyleQueries.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/support/StyleOptions.h"
#include "orvellib/style/WidgetProperties.h"

#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace Orvel::Style {
namespace {

namespace C = Metrics::Classic;

QRect commonRect(QStyle::SubElement element, const DrawContext& c)
{
    // Calls QCommonStyle's implementation directly rather than the virtual subElementRect, so
    // asking for a base rectangle cannot re-enter this file's overrides.
    return c.style->QCommonStyle::subElementRect(element, c.option, c.widget);
}

QRect visual(const DrawContext& c, const QRect& rect)
{
    // Mirrors the rectangle inside the option rect when the direction is right-to-left. Applying
    // it twice gives back the original, which lets callers move between logical and visual
    // coordinates.
    return QStyle::visualRect(c.option->direction, c.option->rect, rect);
}

std::optional<QRect> customRect(QStyle::SubElement element, const DrawContext& c, bool modern)
{
    // Only the ten family sub-elements (SE_CustomBase + 1 … + 10) are handled. Anything else
    // yields nullopt, so the caller falls back to the base style.
    const int n = element - QStyle::SE_CustomBase;
    if (n < 1 || n > 10)
        return std::nullopt;
    // When the option cast fails, the result is an empty rectangle rather than nullopt, so the
    // lookup stops here instead of reaching QCommonStyle.
    if (!optionCast<QStyleOptionComplex>(c.option, 1))
        return QRect();
    return customSubElementRect(n, styleScale(), modern);
}

QRect tabButton(const DrawContext& c, bool leftButton)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return QRect();
    // The padding between the button and the tab's end is 4 units at the style's scale. The two
    // shift metrics are read through the style so that a subclass's values apply.
    TabButtonInput input {tab->rect,
                          tab->shape,
                          tab->state.testFlag(QStyle::State_Selected),
                          leftButton ? tab->leftButtonSize : tab->rightButtonSize,
                          leftButton,
                          c.style->pixelMetric(QStyle::PM_TabBarTabShiftVertical, c.option, c.widget),
                          c.style->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, c.option, c.widget),
                          Scaled::trunc(4, styleScale()),
                          tab->direction};
    return tabButtonRect(input);
}

// The tab pane moved in from the frame; the modern levels also follow the
// tab widget's dialog and preference variants.
QRect tabContents(const DrawContext& c, bool modern)
{
    const auto* frame = optionCast<QStyleOptionTabWidgetFrame>(c.option, 2);
    if (!frame)
        return QRect();
    // The base pane is the starting point. Each case below only insets it, and the checks run in
    // order: no frame line, the ScrollOver shape, dialog tabs, then preference tabs.
    const QRect pane = commonRect(QStyle::SE_TabWidgetTabPane, c);
    if (frame->lineWidth <= 0)
        return pane;
    if (c.shape() == QLatin1String(Shape::ScrollOver))
        return pane.adjusted(0, 1, 0, 0);
    if (modern && c.boolProperty(WidgetProperty::rawDialogTabs))
        return pane.adjusted(0, 2, 0, -2);
    if (modern && c.boolProperty(WidgetProperty::prefTab))
        return pane.adjusted(1, 0, 0, 0);
    // The default insets 2 pixels on every side, so a 100×80 pane becomes 96×76.
    return pane.adjusted(2, 2, -2, -2);
}

QRect groupBoxLayoutItem(const DrawContext& c)
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(c.option);
    if (!box)
        return QRect();
    QRect r = box->rect;
    // A label or check box pushes the layout area down by 2 pixels; a box without either keeps its
    // full rectangle.
    if (box->subControls & (QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox))
        r.setTop(r.top() + 2);
    return visual(c, r);
}

QRect radioButtonIndicator(const DrawContext& c)
{
    // Converts to logical coordinates, grows the indicator one pixel right and down (13×13 becomes
    // 14×14), then converts back. In right-to-left the extra column therefore lands on the visual
    // left.
    QRect r = visual(c, commonRect(QStyle::SE_RadioButtonIndicator, c));
    r.setRight(r.right() + 1);
    r.setBottom(r.bottom() + 1);
    return visual(c, r);
}

// The text rectangle of the level's tab layout, already in visual order.
QRect tabText(const DrawContext& c, bool modern)
{
    const auto* tab = optionCast<QStyleOptionTab>(c.option, 3);
    if (!tab)
        return QRect();
    const QStyleOptionTab copy(*tab);
    QRect text;
    // With modern set, the qobject_cast still decides the layout: a style that is not a
    // ModernStyle uses the classic layout.
    const auto* modernStyle = qobject_cast<const ModernStyle*>(c.style);
    if (modern && modernStyle)
        modernStyle->tabLayout(&copy, c.widget, &text, nullptr);
    else
        c.style->classicTabLayout(&copy, c.widget, &text, nullptr);
    // Returned without visual(), since the layout already places the text.
    return text;
}

std::optional<QRect> toolBarHandleOption(const DrawContext& c)
{
    // An option older than version 1 ends the lookup with an empty rectangle. A tool-bar option
    // takes the common rectangle, and anything else returns nullopt so the caller computes the
    // handle from the widget.
    if (c.option->version < 1)
        return QRect();
    if (qstyleoption_cast<const QStyleOptionToolBar*>(c.option))
        return commonRect(QStyle::SE_ToolBarHandle, c);
    return std::nullopt;
}

std::optional<QRect> classicSubElementRect(QStyle::SubElement element, const DrawContext& c)
{
    switch (element) {
    case QStyle::SE_RadioButtonIndicator:
        return radioButtonIndicator(c);
    case QStyle::SE_ProgressBarGroove:
    case QStyle::SE_ProgressBarContents:
    case QStyle::SE_ProgressBarLabel:
        // All three progress-bar parts cover the whole option rectangle.
        return c.option->rect;
    case QStyle::SE_HeaderLabel:
        return visual(c, commonRect(element, c).adjusted(C::HeaderLabelInset, 0, -C::HeaderLabelInset, 0));
    case QStyle::SE_TabWidgetTabContents:
        return tabContents(c, false);
    case QStyle::SE_GroupBoxLayoutItem:
        return groupBoxLayoutItem(c);
    case QStyle::SE_TabBarTabLeftButton:
        return tabButton(c, true);
    case QStyle::SE_TabBarTabRightButton:
        return tabButton(c, false);
    case QStyle::SE_TabBarTabText:
        return tabText(c, false);
    case QStyle::SE_ToolBarHandle: {
        if (const auto handled = toolBarHandleOption(c))
            return handled;
        // Without a widget the margins are zero, so the handle sits at the origin.
        const QMargins margins = c.widget ? c.widget->contentsMargins() : QMargins();
        const int extent = c.style->pixelMetric(QStyle::PM_ToolBarHandleExtent, c.option, c.widget);
        return classicToolBarHandleRect(c.option->rect, margins, extent,
                                        c.option->state & QStyle::State_Horizontal);
    }
    default:
        // Custom elements outside the family's ten return nullopt and reach QCommonStyle.
        return customRect(element, c, false);
    }
}

std::optional<QRect> modernSubElementRect(QStyle::SubElement element, const DrawContext& c)
{
    switch (element) {
    case QStyle::SE_HeaderLabel: {
        QRect r = commonRect(element, c).adjusted(C::HeaderLabelInset, 0, -C::HeaderLabelInset, 0);
        // A header whose parent widget has noDownBorder gets its label raised 4 pixels before the
        // side insets are mirrored.
        if (c.widget && boolProperty(c.widget->parentWidget(), WidgetProperty::noDownBorder))
            r.setTop(r.top() - 4);
        return visual(c, r);
    }
    case QStyle::SE_TabWidgetTabContents:
        return tabContents(c, true);
    case QStyle::SE_TabBarTabText:
        return tabText(c, true);
    case QStyle::SE_ToolBarHandle: {
        if (const auto handled = toolBarHandleOption(c))
            return handled;
        const int extent = c.style->pixelMetric(QStyle::PM_ToolBarHandleExtent, c.option, c.widget);
        // Unlike the classic handle, the modern handle is mirrored for right-to-left.
        return visual(c,
                      modernToolBarHandleRect(c.option->rect, extent, c.option->state & QStyle::State_Horizontal));
    }
    default:
        return customRect(element, c, true);
    }
}

}  // namespace

QRect OrvelStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (!option)
        return QRect();
    if (const auto rect = classicSubElementRect(element, DrawContext(this, option, nullptr, widget)))
        return *rect;
    return QCommonStyle::subElementRect(element, option, widget);
}

QRect ModernStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (!option)
        return QRect();
    if (const auto rect = modernSubElementRect(element, DrawContext(this, option, nullptr, widget)))
        return *rect;
    // Elements the modern switch leaves out, such as radio indicators, progress bars, group boxes
    // and tab buttons, get the classic answers here.
    return OrvelStyle::subElementRect(element, option, widget);
}

}  // namespace Orvel::Style
