// The library's tab widget in every position, shape and variant.
#include "Sections.h"
#include "SheetSection.h"

#include "orvellib/gui/tabs/TabBar.h"
#include "orvellib/gui/tabs/TabWidget.h"
#include "orvellib/style/WidgetProperties.h"

#include <QColor>
#include <QLabel>
#include <QVariant>

#include <utility>

namespace Pentimor::StyleGallery {

namespace {

using Orvel::GUI::TabWidget;
namespace WidgetProperty = Orvel::Style::WidgetProperty;

// Builds a three-page tab widget whose middle page ("Brush") is current, so each picture shows a
// selected tab between unselected ones. Tabs on top or bottom (North, South) get a wide, short box
// of 210 by 90; tabs on the left or right get a 200 by 200 square.
TabWidget* tabWidget(QTabWidget::TabPosition position, QTabWidget::TabShape shape)
{
    auto* tabs = new TabWidget;
    tabs->setTabPosition(position);
    tabs->setTabShape(shape);
    for (const char* title : {"Canvas", "Brush", "Light"})
        tabs->addTab(new QLabel(QStringLiteral("%1 page").arg(QLatin1String(title))), QString::fromLatin1(title));
    tabs->setCurrentIndex(1);
    tabs->setFixedSize(position == QTabWidget::North || position == QTabWidget::South ? QSize(210, 90)
                                                                                      : QSize(200, 200));
    return tabs;
}

// Lays out the four positions of one shape as a two-by-two grid, with North and South in the first
// row and West and East in the second. The cells are filled in the order of `all`, so reordering
// that table rearranges the grid.
QWidget* positions(QTabWidget::TabShape shape)
{
    const std::pair<const char*, QTabWidget::TabPosition> all[] = {{"North", QTabWidget::North},
                                                                   {"South", QTabWidget::South},
                                                                   {"West", QTabWidget::West},
                                                                   {"East", QTabWidget::East}};
    auto* row = new SheetSection(shape == QTabWidget::Rounded ? QStringLiteral("rounded")
                                                              : QStringLiteral("triangular"));
    // Holds one slot per entry of `all`, and `n` counts up to exactly four. Both rows below read
    // all four slots.
    QWidget* cells[4] = {};
    int n = 0;
    for (const auto& [name, position] : all)
        cells[n++] = captioned(QString::fromLatin1(name), tabWidget(position, shape));
    row->addRow({cells[0], cells[1]});
    row->addRow({cells[2], cells[3]});
    return row;
}

// Builds one North, rounded tab widget with a single widget property set on the tab widget itself,
// captioned with the variant's name.
QWidget* variant(const char* caption, const char* property, const QVariant& value)
{
    auto* tabs = tabWidget(QTabWidget::North, QTabWidget::Rounded);
    tabs->setProperty(property, value);
    return captioned(QString::fromLatin1(caption), tabs);
}

}  // namespace

// Starts with a row holding the rounded and the triangular position grids side by side. A wide
// "variants" sub-section follows with the property-driven looks in two rows.
SheetSection* tabSection()
{
    auto* section = new SheetSection(QStringLiteral("Tabs"));
    section->addRow({positions(QTabWidget::Rounded), positions(QTabWidget::Triangular)});

    // Shows close buttons and a fixed active-tab colour together. The colour property goes on the
    // library tab bar, not on the tab widget as the other variants do.
    auto* blinking = tabWidget(QTabWidget::North, QTabWidget::Rounded);
    blinking->setTabsClosable(true);
    // The colour a blink passes through, held still (a real blink animates it).
    blinking->libraryTabBar()->setProperty(WidgetProperty::activeTabColor, QColor(230, 160, 60));
    auto* variants = new SheetSection(QStringLiteral("variants"));
    variants->addRow(
        {captioned(QStringLiteral("ActiveTabColor, close buttons"), blinking),
         variant("BorderOver", WidgetProperty::shape, QString::fromLatin1(Orvel::Style::Shape::BorderOver)),
         variant("BorderNone", WidgetProperty::shape, QString::fromLatin1(Orvel::Style::Shape::BorderNone))});
    // The second row sets two boolean properties, each to true.
    variants->addRow({variant("PrefTab", WidgetProperty::prefTab, true),
                      variant("rawDialogTabs", WidgetProperty::rawDialogTabs, true)});
    section->addWide(variants);
    return section;
}

}  // namespace Pentimor::StyleGallery
