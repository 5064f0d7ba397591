// The gallery's combo-box section laid out as on a sheet: the text a box
// shows must fit the box, in every style and at every scale.
#include "tools/style-gallery/Sections.h"
#include "tools/style-gallery/SheetSection.h"

#include "orvellib/style/ApplyStyle.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/support/WidgetScaling.h"
#include "orvellib/style/WidgetProperties.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <memory>

using namespace Pentimor::StyleGallery;

namespace Pentimor::Test {
namespace {

// The text a non-editable combo box shows: its current text, or without one
// the placeholder that the modern styles draw in its place.
QString shownText(const QComboBox& box)
{
    if (!box.currentText().isEmpty())
        return box.currentText();
    return box.property(Orvel::Style::WidgetProperty::placeholderText).toString();
}

// The width the style leaves for the text of a combo box at its size hint;
// a wider text is elided or cut off.
int textRoom(const QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.rect = QRect(QPoint(), box.sizeHint());
    const QRect edit = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                   &box);
    const bool hasIcon = box.currentIndex() >= 0 && !box.itemIcon(box.currentIndex()).isNull();
    return edit.width() - (hasIcon ? box.iconSize().width() + 4 : 0);
}

TEST(GalleryComboBoxes, ComboBoxTextsFitTheirBoxes)
{
    const struct {
        const char* style;
        int scale;
    } cases[] = {{"OrvelStyle", 1}, {"OrvelStyle", 2}, {"ModernStyle", 1}, {"ModernStyle", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " at scale " + std::to_string(c.scale));
        Orvel::Style::applyStyleAtScale(Orvel::Style::createStyle(QLatin1String(c.style)), c.scale);
        const std::unique_ptr<SheetSection> section(comboBoxSection());
        Orvel::Style::scaleWidgetToStyle(section.get(), true);
        section->ensurePolished();
        int checked = 0;
        for (const QComboBox* box : section->findChildren<QComboBox*>()) {
            const QString text = shownText(*box);
            if (box->isEditable() || text.isEmpty())
                continue;
            ++checked;
            EXPECT_GE(textRoom(*box), box->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
        EXPECT_EQ(checked, 4);
    }
}

}  // namespace
}  // namespace Pentimor::Test
