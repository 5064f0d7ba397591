/*
 * Draws item view items through QCommonStyle, giving their icons plain pixmaps for the Selected
 * mode. It also supplies the widget to pass for an element while a FakeDisabledScope is active.
 */
#include "orvellib/style/controls/ControlDrawers.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/support/FakeDisabledScope.h"
#include "orvellib/style/support/StyleOptions.h"

#include <QStyleOptionViewItem>

namespace Orvel::Style::Controls {

QIcon withPlainSelectedPixmaps(const QIcon& icon)
{
    QIcon copy = icon;
    // Only sizes listed for Normal/Off are copied into Selected/Off, so at those sizes a selected
    // item shows the same pixmap as an unselected one.
    for (const QSize& size : icon.availableSizes(QIcon::Normal, QIcon::Off))
        copy.addPixmap(icon.pixmap(size, QIcon::Normal, QIcon::Off), QIcon::Selected, QIcon::Off);
    return copy;
}

const QWidget* widgetForElement(QStyle::ControlElement element, const FakeDisabledScope& scope,
                                const QWidget* widget)
{
    // While the scope is active, item view items are drawn with no widget; every other element
    // keeps its widget.
    return element == QStyle::CE_ItemViewItem && scope.active() ? nullptr : widget;
}

bool itemViewItem(const DrawContext& c)
{
    const auto* item = optionCast<QStyleOptionViewItem>(c.option, 4);
    if (!item)
        return false;
    if (item->icon.isNull()) {
        // The qualified call to QCommonStyle does not go through this style's own drawControl, so
        // the item is not routed back through the drawer table.
        c.style->QCommonStyle::drawControl(QStyle::CE_ItemViewItem, item, c.painter, c.widget);
        return true;
    }
    QStyleOptionViewItem copy(*item);
    copy.icon = withPlainSelectedPixmaps(item->icon);
    c.style->QCommonStyle::drawControl(QStyle::CE_ItemViewItem, &copy, c.painter, c.widget);
    return true;
}

}  // namespace Orvel::Style::Controls
