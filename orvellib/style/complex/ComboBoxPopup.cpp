#include "orvellib/style/complex/ComboBoxPopup.h"

#include "orvellib/style/metrics/TextReach.h"
#include "orvellib/style/OrvelStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace Orvel::Style {
namespace {

// Qt keeps this many pixels between an item's icon and its text.
constexpr int iconTextGap = 4;

// The font a row is drawn in: the item's own, else the box's.
QFont rowFont(const QComboBox& box, int row)
{
    const QVariant font = box.itemData(row, Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : box.font();
}

// A row drawn as a menu item, as wide as the style makes the same item in a
// menu for its text: the check column, the text and the room after it.
int menuRowWidth(const OrvelStyle* style, const QComboBox& box, int row)
{
    QStyleOptionMenuItem item;
    item.initFrom(&box);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.icon = box.itemIcon(row);
    item.text = box.itemText(row);
    item.maxIconWidth = box.iconSize().width() + iconTextGap;
    item.tabWidth = 0;
    item.font = rowFont(box, row);
    item.fontMetrics = QFontMetrics(item.font);
    const QSize text(leftAlignedTextReach(item.font, item.text), item.fontMetrics.height());
    return style->sizeFromContents(QStyle::CT_MenuItem, &item, text, &box).width();
}

// A row of a plain list, as wide as the list's delegate asks for it.
int listRowWidth(const QComboBox& box, int row)
{
    QStyleOptionViewItem item;
    item.initFrom(&box);
    item.font = box.font();
    item.fontMetrics = box.fontMetrics();
    item.decorationSize = box.iconSize();
    const QModelIndex index = box.model()->index(row, box.modelColumn(), box.rootModelIndex());
    return box.itemDelegate()->sizeHint(item, index).width();
}

// The width Qt adds to a menu-like popup after asking for its rectangle: as
// much as the box is narrower than its size for the widest item's advance
// (and icon).
int widthQtAdds(const OrvelStyle* style, const QStyleOptionComboBox& option, const QComboBox& box)
{
    int widest = 0;
    const QFontMetrics metrics = box.fontMetrics();
    for (int row = 0; row < box.count(); ++row) {
        const int icon = box.itemIcon(row).isNull() ? 0 : box.iconSize().width() + iconTextGap;
        widest = std::max(widest, metrics.horizontalAdvance(box.itemText(row)) + icon);
    }
    const int hint = style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, 0), &box).width();
    return std::max(0, hint - box.width());
}

// What the popup takes beside its rows: its frame, the list's frame and, for
// a list that scrolls, its scroll bar.
int besideRows(const OrvelStyle* style, const QComboBox& box, const QAbstractItemView& list, bool menuRows)
{
    int width = 2 * list.frameWidth();
    if (const auto* popup = qobject_cast<const QFrame*>(list.parentWidget()))
        width += 2 * popup->frameWidth();
    const bool scrolls = !menuRows && box.count() > box.maxVisibleItems()
        && list.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    if (scrolls)
        width += style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.verticalScrollBar());
    return width;
}

// The list of the box's popup: the item view inside the popup window that
// is the box's own child. None before the box has made its popup.
const QAbstractItemView* popupList(const QComboBox& box)
{
    for (const QObject* child : box.children()) {
        const auto* popup = qobject_cast<const QFrame*>(child);
        if (!popup || !popup->isWindow())
            continue;
        if (const auto* list = popup->findChild<const QAbstractItemView*>(QString(), Qt::FindDirectChildrenOnly))
            return list;
    }
    return nullptr;
}

}  // namespace

QRect comboBoxPopupRect(const OrvelStyle* style, const QStyleOptionComboBox& option, const QWidget* widget)
{
    QRect rect = option.rect;
    const auto* box = qobject_cast<const QComboBox*>(widget);
    const QAbstractItemView* list = box ? popupList(*box) : nullptr;
    if (!list)
        return rect;
    const bool menuRows = style->styleHint(QStyle::SH_ComboBox_Popup, &option, widget);
    int widestRow = 0;
    for (int row = 0; row < box->count(); ++row)
        widestRow = std::max(widestRow, menuRows ? menuRowWidth(style, *box, row) : listRowWidth(*box, row));
    const int qtAdds = menuRows ? widthQtAdds(style, option, *box) : 0;
    const int width = std::max(rect.width(), widestRow + besideRows(style, *box, *list, menuRows) - qtAdds);
    if (option.direction == Qt::RightToLeft)
        rect.setLeft(rect.right() - width + 1);
    else
        rect.setWidth(width);
    return rect;
}

}  // namespace Orvel::Style
