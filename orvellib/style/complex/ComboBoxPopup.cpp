#include "orvellib/style/complex/ComboBoxPopup.h"

#include "orvellib/style/complex/PopupListRows.h"
#include "orvellib/style/complex/PopupMenuRows.h"
#include "orvellib/style/OrvelStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace Orvel::Style {
namespace {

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

// What the opened list needs: its widest row and what lies beside the rows,
// and the width Qt adds to a menu-like list after asking for its rectangle:
// as much as the box is narrower than its size for the widest item as Qt
// measures it.
struct PopupWidths {
    int needed = 0;
    int qtAdds = 0;
};

PopupWidths popupWidths(const OrvelStyle* style, const QStyleOptionComboBox& option, const QComboBox& box,
                        const QAbstractItemView& list)
{
    const bool menuRows = style->styleHint(QStyle::SH_ComboBox_Popup, &option, &box);
    const int beside = besideRows(style, box, list, menuRows);
    if (!menuRows)
        return {widestListRow(style, box, list) + beside, 0};
    const MenuRowsWidth rows = menuRowsWidth(style, box, list);
    const int hint =
        style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(rows.widestQtItem, 0), &box).width();
    return {rows.widestRow + beside, std::max(0, hint - box.width())};
}

}  // namespace

QRect comboBoxPopupRect(const OrvelStyle* style, const QStyleOptionComboBox& option, const QWidget* widget)
{
    QRect rect = option.rect;
    const auto* box = qobject_cast<const QComboBox*>(widget);
    const QAbstractItemView* list = box ? popupList(*box) : nullptr;
    if (!list)
        return rect;
    // Qt opens a list it made for this opening before the style has polished
    // it; the rows are drawn in the polished list's font.
    list->ensurePolished();
    const PopupWidths widths = popupWidths(style, option, *box, *list);
    // The width of the opened list; Qt adds its part on the right of the
    // rectangle, whose left edge is where the list opens.
    const int opened = std::max(rect.width() + widths.qtAdds, widths.needed);
    if (option.direction == Qt::RightToLeft)
        rect.setLeft(rect.right() - opened + 1);
    rect.setWidth(opened - widths.qtAdds);
    return rect;
}

}  // namespace Orvel::Style
