#include "orvellib/style/metrics/ContentSizes.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/support/ComboBoxTextPlace.h"
#include "orvellib/style/support/DrawContext.h"
#include "orvellib/style/WidgetProperties.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace Orvel::Style {
namespace {

// The widest item as the label and the line edit lay it out: the advance of
// its text (Qt sizes the box by the text's ink, which can be narrower) and
// its icon with the 4 pixels beside it. Only a box that adjusts to its items
// and has no minimum contents length is sized by them.
int widestItem(const QComboBox& box)
{
    const bool byItems = box.sizeAdjustPolicy() == QComboBox::AdjustToContents
        || box.sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow;
    if (!byItems || box.minimumContentsLength() > 0)
        return 0;
    const QFontMetricsF metrics(box.font());
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) {
        const int icon = box.itemIcon(i).isNull() ? 0 : box.iconSize().width() + 4;
        widest = std::max(widest, icon + int(std::ceil(metrics.horizontalAdvance(box.itemText(i)))));
    }
    return widest;
}

// What the edit field needs beside the text. A left-aligned label moves its
// text right by its shift. A centred one needs the advance only: moved right
// by one pixel, it loses at most the last column of its advance, the last
// letter's side bearing. A line edit keeps its margins on both sides and shows
// the text from its start while the cursor after it still fits.
int roomBesideText(const DrawContext& c, const QStyleOptionComboBox& box)
{
    if (box.editable) {
        const int margin = ComboBoxTextPlace::qtLineEditMargin + ComboBoxTextPlace::extraLineEditMargin(c.scale);
        const int cursor = 1;
        return 2 * margin + cursor;
    }
    if (c.boolProperty(WidgetProperty::leftTextAlign))
        return ComboBoxTextPlace::labelShift(true);
    return ComboBoxTextPlace::labelShift(false) - 1;
}

// What the box takes outside its edit field: frame and arrow area.
int outsideEditField(const DrawContext& c, QStyleOptionComboBox probe)
{
    probe.rect = QRect(0, 0, 1000, 100);
    return probe.rect.width()
        - c.style->subControlRect(QStyle::CC_ComboBox, &probe, QStyle::SC_ComboBoxEditField, c.widget).width();
}

}  // namespace

int modernComboBoxWidthForText(const DrawContext& c, const QSize& contents)
{
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(c.option);
    if (!box)
        return 0;
    const auto* widget = qobject_cast<const QComboBox*>(c.widget);
    const int text = std::max(contents.width(), widget ? widestItem(*widget) : 0);
    return text + roomBesideText(c, *box) + outsideEditField(c, *box);
}

}  // namespace Orvel::Style
