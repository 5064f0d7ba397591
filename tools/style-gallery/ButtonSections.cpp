// Push buttons, check boxes and radio buttons, tool buttons.
#include "GalleryIcons.h"
#include "Sections.h"
#include "SheetSection.h"

#include "orvellib/style/support/ShapedButton.h"
#include "orvellib/style/WidgetProperties.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <type_traits>

namespace Pentimor::StyleGallery {

namespace {

using namespace Orvel::Style;

QPushButton* pushButton(const char* text)
{
    // Each builder returns an unparented widget; the section's rows take it in.
    return new QPushButton(QString::fromLatin1(text));
}

QPushButton* shapedPush(const char* shape)
{
    auto* button = pushButton(shape);
    // The style reads this property to draw the named shape; the shape name doubles as the label.
    button->setProperty(WidgetProperty::shape, QString::fromLatin1(shape));
    return button;
}

QMenu* smallMenu(QWidget* owner)
{
    // Parented to owner, which therefore deletes the menu.
    auto* menu = new QMenu(owner);
    menu->addAction(QStringLiteral("First"));
    menu->addAction(QStringLiteral("Second"));
    return menu;
}

// Check boxes become tristate only for PartiallyChecked. Other buttons are on only for Checked, so
// a partial state leaves a radio button off.
template <typename Button>
Button* checkable(const char* text, Qt::CheckState state, bool enabled = true)
{
    auto* button = new Button(QString::fromLatin1(text));
    if constexpr (std::is_same_v<Button, QCheckBox>) {
        button->setTristate(state == Qt::PartiallyChecked);
        button->setCheckState(state);
    } else {
        button->setChecked(state == Qt::Checked);
    }
    button->setEnabled(enabled);
    return button;
}

QToolButton* shapedTool(const char* shape, const char* icon, const char* text = nullptr)
{
    auto* button = new QToolButton;
    // The icon comes from its prefix at 24 × 24, the size the shaped button is set up with.
    setupShapedButton(button, galleryIconPrefix(icon).constData(), shape, QSize(24, 24));
    // Without text the button shows only its icon.
    if (text) {
        button->setText(QString::fromLatin1(text));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    return button;
}

// An about button is sized to its picture and writes its label over the
// picture's lower part; the gallery's small icon is given a picture's room so
// that the whole label shows.
QToolButton* aboutTool()
{
    auto* button = shapedTool(Shape::AboutButton, "to_parent", "About");
    button->setFixedSize(56, 40);
    return button;
}

QToolButton* menuTool(const char* text, QToolButton::ToolButtonPopupMode mode, QWidget* owner)
{
    auto* button = new QToolButton;
    button->setText(QString::fromLatin1(text));
    button->setIcon(galleryIcon("view_list"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(mode);
    // The menu belongs to owner, here the section, and not to the button.
    button->setMenu(smallMenu(owner));
    return button;
}

}  // namespace

SheetSection* pushButtonSection()
{
    auto* section = new SheetSection(QStringLiteral("Push buttons"));
    auto* byDefault = pushButton("Default");
    // setDefault shows the default-button look without a dialog around it.
    byDefault->setDefault(true);
    auto* flat = pushButton("Flat");
    flat->setFlat(true);
    auto* checked = pushButton("Checked");
    // Checkable first, or setChecked would have no effect.
    checked->setCheckable(true);
    checked->setChecked(true);
    auto* disabled = pushButton("Disabled");
    disabled->setEnabled(false);
    section->addRow({byDefault, flat, checked, disabled});

    auto* withIcon = pushButton("Icon");
    withIcon->setIcon(galleryIcon("new_folder"));
    auto* withMenu = pushButton("Menu");
    // The section owns this menu, so it lives as long as the sheet.
    withMenu->setMenu(smallMenu(section));
    auto* rectangular = pushButton("Rectangular");
    // The style reads this property to draw the push button with a rectangular outline.
    rectangular->setProperty(WidgetProperty::rectangularPushButton, true);
    section->addRow({withIcon, withMenu, rectangular});

    auto* wrap = shapedPush(Shape::PushWrapText);
    wrap->setText(QStringLiteral("PushWrapText with a long text"));
    // The fixed size is narrower than the text, so the text must wrap inside the shape.
    wrap->setFixedSize(110, 40);
    section->addRow({shapedPush(Shape::PushLeft), shapedPush(Shape::PushRight), wrap});
    return section;
}

SheetSection* checkAndRadioSection()
{
    auto* section = new SheetSection(QStringLiteral("Check boxes and radio buttons"));
    section->addRow({checkable<QCheckBox>("Off", Qt::Unchecked), checkable<QCheckBox>("On", Qt::Checked),
                     checkable<QCheckBox>("Partial", Qt::PartiallyChecked),
                     checkable<QCheckBox>("Disabled", Qt::Checked, false)});
    // Each radio button in a box of its own, so that several can be on.
    QWidget* radios[4] = {checkable<QRadioButton>("Off", Qt::Unchecked),
                          checkable<QRadioButton>("On", Qt::Checked),
                          checkable<QRadioButton>("Disabled", Qt::Unchecked, false),
                          checkable<QRadioButton>("Disabled on", Qt::Checked, false)};
    // The cast holds because all four were built as QRadioButton.
    for (QWidget* radio : radios)
        static_cast<QRadioButton*>(radio)->setAutoExclusive(false);
    section->addRow({radios[0], radios[1], radios[2], radios[3]});
    return section;
}

SheetSection* toolButtonSection()
{
    auto* section = new SheetSection(QStringLiteral("Tool buttons"));
    // Each caption names the shape drawn below it.
    section->addRow({captioned(QStringLiteral("None"), shapedTool(Shape::None, "arrow_back")),
                     captioned(QStringLiteral("ToolType"), shapedTool(Shape::ToolType, "view_detail")),
                     captioned(QStringLiteral("ToolButton"), shapedTool(Shape::ToolButton, "view_thumb")),
                     captioned(QStringLiteral("AboutButton"), aboutTool())});
    // One button per popup mode, each with its own two-item menu owned by the section.
    section->addRow({menuTool("Delayed", QToolButton::DelayedPopup, section),
                     menuTool("Menu button", QToolButton::MenuButtonPopup, section),
                     menuTool("Instant", QToolButton::InstantPopup, section)});
    auto* hovered = new QToolButton;
    hovered->setText(QStringLiteral("Text only, hovered"));
    hovered->setAutoRaise(true);
    // Drawn as under the mouse without a mouse: the option reads this flag.
    hovered->setAttribute(Qt::WA_UnderMouse, true);
    // Auto-raise without the hover flag shows the resting look beside the hovered one.
    auto* plain = new QToolButton;
    plain->setText(QStringLiteral("Text only"));
    plain->setAutoRaise(true);
    auto* arrow = new QToolButton;
    // An arrow type with no text or icon shows the style's arrow alone.
    arrow->setArrowType(Qt::RightArrow);
    section->addRow({plain, hovered, arrow});
    return section;
}

}  // namespace Pentimor::StyleGallery
