/*
 * Builds a menu item's size from the contents Qt passes in. The height comes from the separator
 * rules or from the text line and the icon. The width grows by scaled steps for a tab in the text,
 * for the default item's font, for a submenu, for the icon column and, for items with text, for
 * padding. An option that is not a menu item option gives no value, so the level passes the type
 * on.
 */
#include "orvellib/style/metrics/ContentSizes.h"

#include "orvellib/style/metrics/MetricValues.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/MenuItemFont.h"
#include "orvellib/style/support/ScaledValues.h"
#include "orvellib/style/WidgetProperties.h"

#include <QStyleOption>

#include <algorithm>

namespace Orvel::Style {
namespace {

namespace C = Metrics::Classic;

int separatorHeight(const QStyleOptionMenuItem& item, bool modern)
{
    // A separator with a title is one text line tall, plus a pixel on the modern level; an
    // untitled one has a fixed height.
    if (!item.text.isEmpty())
        return item.fontMetrics.lineSpacing() + (modern ? 1 : 0);
    return modern ? Metrics::Modern::MenuSeparatorEmpty : C::MenuItemSeparator;
}

int itemHeight(const DrawContext& c, const QStyleOptionMenuItem& item, bool modern)
{
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return separatorHeight(item, modern);
    const int textHeight = item.fontMetrics.height() + Scaled::trunc(C::MenuItemPadding, c.scale);
    if (item.icon.isNull())
        return textHeight;
    // The icon is measured at the proxy style's small icon size and needs scaled padding above and
    // below; the taller of text and icon wins.
    const int side = c.style->proxy()->pixelMetric(QStyle::PM_SmallIconSize, c.option, c.widget);
    const int iconHeight = item.icon.actualSize(QSize(side, side)).height();
    return std::max(textHeight, iconHeight + 2 * Scaled::trunc(C::MenuItemIconPadding, c.scale));
}

bool hasWideIconColumn(const QString& shape)
{
    return shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton)
        || shape == QLatin1String(Shape::IconMenu);
}

}  // namespace

std::optional<QSize> menuItemSize(const DrawContext& c, const QSize& contents, bool modernSeparators)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(c.option);
    if (!item)
        return std::nullopt;
    const int height = itemHeight(c, *item, modernSeparators);
    int width = contents.width();
    if (item->text.contains(QLatin1Char('\t')))
        width = Scaled::trunc(width + C::MenuItemTabExtra * c.scale);
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
        // Adds what the text's advance gains in the default item's own font over the option's
        // font.
        width += QFontMetrics(menuItemTextFont(*item)).horizontalAdvance(item->text)
            - item->fontMetrics.horizontalAdvance(item->text);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        width += (height - 4) / 2 + C::MenuItemSubmenuExtra;
    if (hasWideIconColumn(c.shape())) {
        const int small = c.style->pixelMetric(QStyle::PM_SmallIconSize, c.option, c.widget);
        // At scale 1 with a small icon size of 16, a widest icon of 24 reserves max(20, 16) = 20,
        // and one of 16 reserves 16.
        width += std::max(item->maxIconWidth - Scaled::trunc(C::MenuItemIconShrink, c.scale), small);
    } else {
        // Other shapes reserve the widest icon, but at least 14 scaled pixels.
        width += std::max(item->maxIconWidth, Scaled::trunc(C::MenuItemMinIconWidth, c.scale));
    }
    if (!item->text.isEmpty())
        width = Scaled::trunc(width + C::MenuItemPadding * c.scale);
    return QSize(width, height);
}

}  // namespace Orvel::Style
