#include "orvellib/style/complex/PopupMenuRows.h"

#include "orvellib/style/metrics/TextExtentCache.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/MenuItemFont.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace Orvel::Style {
namespace {

// Qt keeps this many pixels between an item's icon and its text.
constexpr int iconTextGap = 4;

// The font Qt's menu delegate gives the option of a row without a font of
// its own: the box's, when it was set on the box or differs from the
// application's font for combo boxes; else the application's font for
// combo-box menu items, or the box's where the application names none.
QFont rowsCommonFont(const QComboBox& box)
{
    if (box.testAttribute(Qt::WA_SetFont) || box.font() != QApplication::font("QComboBox"))
        return box.font();
    const QFont menuItems = QApplication::font("QComboMenuItem");
    return menuItems == QApplication::font() ? box.font() : menuItems;
}

// The rows' fonts: the font of each row's option and the extents of texts in
// the font its text is drawn in.
class RowFonts {
public:
    struct Font {
        QFont option;
        std::shared_ptr<FontTextExtents> drawn;
    };

    RowFonts(const OrvelStyle* style, const QComboBox& box, const QAbstractItemView& list)
        : style_(style)
        , surface_(list.viewport()->font())
        , common_(fontFor(rowsCommonFont(box)))
    {
    }

    // The fonts of a row with the given Qt::FontRole data. An item's own
    // font may set only some of its settings; two such fonts that compare
    // equal can still leave different settings to the list, so they are told
    // apart by what they set too.
    const Font& of(const QVariant& ownFont)
    {
        if (!ownFont.isValid())
            return common_;
        const QFont own = ownFont.value<QFont>();
        const auto found = std::find_if(own_.begin(), own_.end(), [&own](const Font& font) {
            return font.option == own && font.option.resolve() == own.resolve();
        });
        if (found != own_.end())
            return *found;
        own_.push_back(fontFor(own));
        return own_.back();
    }

private:
    Font fontFor(const QFont& option)
    {
        prototype_.font = option;
        return {option, style_->textExtents().inFont(menuItemTextFont(prototype_).resolve(surface_))};
    }

    const OrvelStyle* style_;
    QFont surface_;
    // A normal item (the option's default type), as Qt's menu delegate
    // makes every row that is not a separator.
    QStyleOptionMenuItem prototype_;
    Font common_;
    std::deque<Font> own_;
};

// Rows that differ in their text alone (one font, with or without an icon):
// the style makes them as wide as the one whose text reaches furthest. A tab
// or an empty text changes how the style sizes a row, so those stand apart.
struct RowGroup {
    const RowFonts::Font* font;
    bool icon;
    bool tab;
    bool empty;
    int reach = -1;
    QString text {};
    QIcon iconSample {};

    bool holds(const RowGroup& other) const
    {
        return font == other.font && icon == other.icon && tab == other.tab && empty == other.empty;
    }
};

int groupWidth(const OrvelStyle* style, const QComboBox& box, const RowGroup& group)
{
    QStyleOptionMenuItem item;
    item.initFrom(&box);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.icon = group.iconSample;
    item.text = group.text;
    item.maxIconWidth = box.iconSize().width() + iconTextGap;
    item.tabWidth = 0;
    item.font = group.font->option;
    item.fontMetrics = QFontMetrics(item.font);
    const QSize text(group.reach, item.fontMetrics.height());
    return style->sizeFromContents(QStyle::CT_MenuItem, &item, text, &box).width();
}

}  // namespace

MenuRowsWidth menuRowsWidth(const OrvelStyle* style, const QComboBox& box, const QAbstractItemView& list)
{
    RowFonts fonts(style, box, list);
    const auto boxTexts = style->textExtents().inFont(box.font());
    const int iconWidth = box.iconSize().width() + iconTextGap;
    MenuRowsWidth width;
    std::vector<RowGroup> groups;
    for (int row = 0; row < box.count(); ++row) {
        const QString text = box.itemText(row);
        const QIcon icon = box.itemIcon(row);
        const int iconPart = icon.isNull() ? 0 : iconWidth;
        width.widestQtItem = std::max(width.widestQtItem, qRound(boxTexts->of(text).advance) + iconPart);

        const RowGroup kind {&fonts.of(box.itemData(row, Qt::FontRole)), !icon.isNull(),
                             text.contains(QLatin1Char('\t')), text.isEmpty()};
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&kind](const RowGroup& g) { return g.holds(kind); });
        if (group == groups.end())
            group = groups.insert(groups.end(), kind);
        const int reach = leftAlignedTextReach(group->font->drawn->of(text));
        if (reach > group->reach) {
            group->reach = reach;
            group->text = text;
            group->iconSample = icon;
        }
    }
    for (const RowGroup& group : groups)
        width.widestRow = std::max(width.widestRow, groupWidth(style, box, group));
    return width;
}

}  // namespace Orvel::Style
