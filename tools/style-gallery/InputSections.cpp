// Combo boxes, spin boxes, sliders, scroll bars and progress bars.
#include "GalleryIcons.h"
#include "Sections.h"
#include "SheetSection.h"

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/WidgetProperties.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include <utility>

namespace Pentimor::StyleGallery {

namespace {

using namespace Orvel::Style;

// Every box gets the same three items, so all of them measure the same texts and only editability
// differs between calls.
QComboBox* comboBox(bool editable)
{
    auto* box = new QComboBox;
    box->setEditable(editable);
    box->addItems({QStringLiteral("Oil on canvas"), QStringLiteral("Watercolour"), QStringLiteral("Pastel")});
    return box;
}

// Each name in properties is set as a true dynamic property, so one call makes the plain box
// (empty list) or any mix of the variants the captions name; value 42 of 0..100 gives every box
// the same text.
QSpinBox* spinBox(std::initializer_list<const char*> properties = {})
{
    auto* box = new QSpinBox;
    box->setRange(0, 100);
    box->setValue(42);
    for (const char* name : properties)
        box->setProperty(name, true);
    return box;
}

// Range 0..100 with a tick every 10 gives eleven tick marks, and value 30 puts the handle 30 %
// along. The fixed length (160 wide or 110 high) gives every slider of one orientation the same
// extent, so the variants compare at one size.
QSlider* slider(Qt::Orientation orientation, QSlider::TickPosition ticks)
{
    auto* slider = new QSlider(orientation);
    slider->setRange(0, 100);
    slider->setValue(30);
    slider->setPageStep(10);
    slider->setTickInterval(10);
    slider->setTickPosition(ticks);
    if (orientation == Qt::Horizontal)
        slider->setFixedWidth(160);
    else
        slider->setFixedHeight(110);
    return slider;
}

// Value 25 of 0..100 with page step 30 on every bar. The fixed length (120 high or 180 wide) keeps
// each bar of one orientation the same size, whatever variant property is set on it afterwards.
QScrollBar* scrollBar(Qt::Orientation orientation)
{
    auto* bar = new QScrollBar(orientation);
    bar->setRange(0, 100);
    bar->setPageStep(30);
    bar->setValue(25);
    if (orientation == Qt::Vertical)
        bar->setFixedHeight(120);
    else
        bar->setFixedWidth(180);
    return bar;
}

// Range 0..100, so value reads as a percentage. Only a vertical bar gets a fixed height, 90; a
// horizontal one keeps its own size hint.
QProgressBar* progressBar(int value, Qt::Orientation orientation = Qt::Horizontal, bool inverted = false)
{
    auto* bar = new QProgressBar;
    bar->setOrientation(orientation);
    bar->setRange(0, 100);
    bar->setValue(value);
    bar->setInvertedAppearance(inverted);
    if (orientation == Qt::Vertical)
        bar->setFixedHeight(90);
    return bar;
}

}  // namespace

// Two rows: first the three plain variants, then the placeholder and left-aligned variants set
// through style properties.
SheetSection* comboBoxSection()
{
    auto* section = new SheetSection(QStringLiteral("Combo boxes"));
    auto* withIcon = comboBox(false);
    // Only item 0 gets the icon; it is the current item, so the closed box shows it.
    withIcon->setItemIcon(0, galleryIcon("view_thumb"));
    section->addRow({captioned(QStringLiteral("editable"), comboBox(true)),
                     captioned(QStringLiteral("not editable"), comboBox(false)),
                     captioned(QStringLiteral("with icon"), withIcon)});
    auto* placeholder = comboBox(false);
    const QString placeholderText = QStringLiteral("Choose a style");
    // Index -1 leaves the box with no current item, so no item text stands where the placeholder
    // belongs.
    placeholder->setCurrentIndex(-1);
    placeholder->setProperty(WidgetProperty::placeholderText, placeholderText);
    // The box measures only its items; the longer placeholder needs room too.
    placeholder->setMinimumContentsLength(placeholderText.size());
    auto* left = comboBox(false);
    left->setProperty(WidgetProperty::leftTextAlign, true);
    section->addRow({captioned(QStringLiteral("PlaceholderText"), placeholder),
                     captioned(QStringLiteral("leftTextAlign"), left)});
    return section;
}

// First row: plain, each property alone and both together. Second row: the focus and disabled
// states on plain boxes.
SheetSection* spinBoxSection()
{
    auto* section = new SheetSection(QStringLiteral("Spin boxes"));
    auto* focused = spinBox();
    // The sheet gives this box the keyboard focus once it is shown.
    focused->setObjectName(QStringLiteral("focused"));
    auto* disabled = spinBox();
    // The box still holds value 42, so only the disabled look differs from the plain one.
    disabled->setEnabled(false);
    section->addRow({captioned(QStringLiteral("plain"), spinBox()),
                     captioned(QStringLiteral("SpinBoxDownArrow"), spinBox({WidgetProperty::spinBoxDownArrow})),
                     captioned(QStringLiteral("boxBorder"), spinBox({WidgetProperty::boxBorder})),
                     captioned(QStringLiteral("both"),
                               spinBox({WidgetProperty::spinBoxDownArrow, WidgetProperty::boxBorder}))});
    section->addRow(
        {captioned(QStringLiteral("focus"), focused), captioned(QStringLiteral("disabled"), disabled)});
    return section;
}

SheetSection* sliderSection()
{
    auto* section = new SheetSection(QStringLiteral("Sliders"));
    // Each tick position gets its own row, captioned by the first member of its pair, so the
    // horizontal sliders stack one above another.
    const std::pair<const char*, QSlider::TickPosition> ticks[] = {
        {"ticks above", QSlider::TicksAbove},
        {"ticks below", QSlider::TicksBelow},
        {"ticks on both sides", QSlider::TicksBothSides},
        {"no ticks", QSlider::NoTicks},
    };
    for (const auto& [caption, position] : ticks)
        section->addRow({captioned(QString::fromLatin1(caption), slider(Qt::Horizontal, position))});
    auto* disabled = slider(Qt::Horizontal, QSlider::NoTicks);
    disabled->setEnabled(false);
    section->addRow({captioned(QStringLiteral("disabled"), disabled)});
    // The four vertical sliders share one wide row, in the same tick order the caption lists.
    section->addWide(captioned(
        QStringLiteral("vertical: ticks above, below, on both sides, none"),
        sideBySide({slider(Qt::Vertical, QSlider::TicksAbove), slider(Qt::Vertical, QSlider::TicksBelow),
                    slider(Qt::Vertical, QSlider::TicksBothSides), slider(Qt::Vertical, QSlider::NoTicks)})));
    return section;
}

SheetSection* scrollBarSection()
{
    auto* section = new SheetSection(QStringLiteral("Scroll bars"));
    // The four shape names are set as string values of the shape property, unlike the true flags
    // in the second row.
    const char* shapes[] = {Shape::ScrollMini, Shape::ScrollMidi, Shape::ScrollOver, Shape::ScrollBig};
    // Six slots: plain at 0, the four shapes at 1 to 4, and the disabled bar at 5, where n stands
    // after the loop. addRow takes a fixed list, so every slot must be filled before it is read.
    QWidget* shapeRow[6] = {captioned(QStringLiteral("plain"), scrollBar(Qt::Vertical))};
    int n = 1;
    for (const char* shape : shapes) {
        auto* bar = scrollBar(Qt::Vertical);
        bar->setProperty(WidgetProperty::shape, QString::fromLatin1(shape));
        shapeRow[n++] = captioned(QString::fromLatin1(shape), bar);
    }
    auto* disabled = scrollBar(Qt::Vertical);
    disabled->setEnabled(false);
    shapeRow[n] = captioned(QStringLiteral("disabled"), disabled);
    section->addRow({shapeRow[0], shapeRow[1], shapeRow[2], shapeRow[3], shapeRow[4], shapeRow[5]});

    const char* properties[] = {WidgetProperty::noDownBorder,        WidgetProperty::noScrollLeftBorder,
                                WidgetProperty::noScrollRightBorder, WidgetProperty::drawScrollEndLines,
                                WidgetProperty::onlyEndBorder,       WidgetProperty::lineDockScrollBar};
    // The six flag properties fill the six slots exactly; each bar gets one property set true and
    // is captioned with that property's name.
    QWidget* propertyRow[6] = {};
    n = 0;
    for (const char* name : properties) {
        auto* bar = scrollBar(Qt::Vertical);
        bar->setProperty(name, true);
        propertyRow[n++] = captioned(QString::fromLatin1(name), bar);
    }
    section->addRow(
        {propertyRow[0], propertyRow[1], propertyRow[2], propertyRow[3], propertyRow[4], propertyRow[5]});
    // The horizontal bar, 180 wide, takes a row of its own across the section.
    section->addWide(captioned(QStringLiteral("horizontal"), scrollBar(Qt::Horizontal)));
    return section;
}

SheetSection* progressBarSection()
{
    auto* section = new SheetSection(QStringLiteral("Progress bars"));
    // Three horizontal bars at 0, 50 and 100, then a row with the inverted bar at 30 and the
    // vertical ones at 60.
    section->addRow({captioned(QStringLiteral("0 %"), progressBar(0)),
                     captioned(QStringLiteral("50 %"), progressBar(50)),
                     captioned(QStringLiteral("100 %"), progressBar(100))});
    auto* inverted = progressBar(30, Qt::Horizontal, true);
    section->addRow({captioned(QStringLiteral("inverted"), inverted),
                     captioned(QStringLiteral("vertical"), progressBar(60, Qt::Vertical)),
                     captioned(QStringLiteral("vertical inverted"), progressBar(60, Qt::Vertical, true))});
    // Busy bars animate with the style's clock: each is pictured at a pinned
    // step and never shown, so the sheet does not depend on time.
    auto* style = qobject_cast<OrvelStyle*>(QApplication::style());
    QWidget* busy[3] = {};
    const int steps[] = {0, 10, 25};
    for (int i = 0; i < 3; ++i) {
        auto* bar = progressBar(0);
        // A range of 0..0 turns a QProgressBar into a busy bar, the animated case.
        bar->setRange(0, 0);
        // The section owns the bar, so it is deleted with the section. As a separate window it
        // never joins the layout; only its picture does.
        bar->setParent(section, Qt::Window);
        bar->setMinimumWidth(160);
        if (style)
            style->setAnimationStepForTesting(steps[i]);
        busy[i] = captioned(QStringLiteral("busy, step %1").arg(steps[i]), pictureOf(bar));
    }
    // Returns the style to step 0, so widgets drawn after this section do not keep step 25.
    if (style)
        style->setAnimationStepForTesting(0);
    section->addRow({busy[0], busy[1], busy[2]});
    return section;
}

}  // namespace Pentimor::StyleGallery
