#include "orvellib/style/metrics/ContentSizes.h"

#include "orvellib/style/metrics/TextExtentCache.h"
#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/WidgetProperties.h"

#include <QComboBox>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace Orvel::Style {
namespace {

namespace Place = ComboBoxTextPlace;

// Where the box shows its text.
enum class TextLayout { LineEdit, LeftLabel, CentredLabel };

TextLayout textLayout(const DrawContext& c, const QStyleOptionComboBox& box, Place::Label label)
{
    if (box.editable)
        return TextLayout::LineEdit;
    if (label == Place::Label::Classic || c.boolProperty(WidgetProperty::leftTextAlign))
        return TextLayout::LeftLabel;
    return TextLayout::CentredLabel;
}

// The pixels a text takes in its layout. A left-aligned label reaches as far
// as leftAlignedTextReach. A centred label needs its advance and on both
// sides what the ink reaches past it. The line edit shows a text from its
// start while the text and the cursor after it fit; otherwise it scrolls the
// start away.
int textWidth(const TextExtent& text, TextLayout layout)
{
    switch (layout) {
    case TextLayout::LineEdit: {
        const int cursor = 1;
        return int(std::ceil(text.advance)) + cursor;
    }
    case TextLayout::LeftLabel:
        return leftAlignedTextReach(text);
    case TextLayout::CentredLabel:
        return int(std::ceil(text.advance + 2 * std::max({0.0, -text.inkLeft, text.inkRight - text.advance})));
    }
    return 0;
}

// The widest item as the box lays it out: its text and its icon with the 4
// pixels beside it. Only a box that adjusts to its items and has no minimum
// contents length is sized by them. The texts' extents come from the
// style's cache, since Qt asks for this size at every opening of the list.
int widestItem(const DrawContext& c, const QComboBox& box, TextLayout layout)
{
    const bool byItems = box.sizeAdjustPolicy() == QComboBox::AdjustToContents
        || box.sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow;
    if (!byItems || box.minimumContentsLength() > 0)
        return 0;
    const auto extents = c.style->textExtents().inFont(box.font());
    const int iconWidth = box.iconSize().width() + 4;
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) {
        const int icon = box.itemIcon(i).isNull() ? 0 : iconWidth;
        widest = std::max(widest, icon + textWidth(extents->of(box.itemText(i)), layout));
    }
    return widest;
}

// What the edit field keeps beside the text. The classic label keeps its
// inset on both sides; a left-aligned modern label moves its text right by
// its shift, a centred one by one pixel, which a centred text pays for on
// both sides. A line edit keeps its margins on both sides.
int roomBesideText(const DrawContext& c, TextLayout layout, Place::Label label)
{
    switch (layout) {
    case TextLayout::LineEdit:
        return 2 * (Place::qtLineEditMargin + Place::extraLineEditMargin(c.scale));
    case TextLayout::LeftLabel:
        return label == Place::Label::Classic ? 2 * Place::classicLabelInset : Place::labelShift(true);
    case TextLayout::CentredLabel:
        return 2 * Place::labelShift(false);
    }
    return 0;
}

// What the box takes outside its edit field: frame and arrow area.
int outsideEditField(const DrawContext& c, QStyleOptionComboBox probe)
{
    probe.rect = QRect(0, 0, 1000, 100);
    return probe.rect.width()
        - c.style->subControlRect(QStyle::CC_ComboBox, &probe, QStyle::SC_ComboBoxEditField, c.widget).width();
}

}  // namespace

int comboBoxWidthForText(const DrawContext& c, const QSize& contents, ComboBoxTextPlace::Label label)
{
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(c.option);
    if (!box)
        return 0;
    const TextLayout layout = textLayout(c, *box, label);
    const auto* widget = qobject_cast<const QComboBox*>(c.widget);
    const int text = std::max(contents.width(), widget ? widestItem(c, *widget, layout) : 0);
    return text + roomBesideText(c, layout, label) + outsideEditField(c, *box);
}

}  // namespace Orvel::Style
