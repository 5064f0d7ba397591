// The gallery's tool-button section laid out as on a sheet: a shaped button
// with a label must be given room for the whole label.
#include "tools/style-gallery/Sections.h"
#include "tools/style-gallery/SheetSection.h"

#include "orvellib/style/ApplyStyle.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/support/WidgetScaling.h"
#include "orvellib/style/WidgetProperties.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QToolButton>
#include <QVariant>

#include <memory>

using namespace Pentimor::StyleGallery;

namespace {

struct SheetLook {
    const char* style;
    int scale;
};

class GalleryToolButtons : public testing::TestWithParam<SheetLook> {};

const QToolButton* buttonOfShape(const QWidget& section, const char* shape)
{
    for (const auto* button : section.findChildren<QToolButton*>())
        if (button->property(Orvel::Style::WidgetProperty::shape).toString() == QLatin1String(shape))
            return button;
    return nullptr;
}

TEST_P(GalleryToolButtons, AboutButtonShowsItsWholeLabel)
{
    Orvel::Style::applyStyleAtScale(Orvel::Style::createStyle(QString::fromLatin1(GetParam().style)),
                                    GetParam().scale);
    const std::unique_ptr<SheetSection> section(toolButtonSection());
    Orvel::Style::scaleWidgetToStyle(section.get(), true);
    section->show();
    QCoreApplication::processEvents();
    section->adjustSize();

    const QToolButton* about = buttonOfShape(*section, Orvel::Style::Shape::AboutButton);
    ASSERT_NE(about, nullptr);
    ASSERT_FALSE(about->icon().isNull());
    ASSERT_FALSE(about->text().isEmpty());
    EXPECT_GE(about->width(), about->fontMetrics().horizontalAdvance(about->text()));
    // The label sits int(10 × scale) above the bottom edge and must not be
    // pushed above the top.
    EXPECT_GE(about->height(), about->fontMetrics().height() + 10 * GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(StylesAndScales, GalleryToolButtons,
                         testing::Values(SheetLook {"OrvelStyle", 1}, SheetLook {"OrvelStyle", 2},
                                         SheetLook {"ModernStyle", 1}, SheetLook {"ModernStyle", 2},
                                         SheetLook {"ModernDarkShadow", 2}));

}  // namespace
