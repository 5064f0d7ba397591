/*
 * Builds a sheet of real widgets in five columns and grabs it as an image for one style and scale.
 * renderGallerySheet first applies the style at its scale, so every section builder creates
 * widgets under it. It then scales, positions, shows and activates the sheet, and focuses a spin
 * box named "focused" if a section made one. After flushing events it sizes the sheet to its
 * contents and grabs it.
 */
#include "GallerySheet.h"

#include "Sections.h"
#include "SheetSection.h"

#include "orvellib/style/ApplyStyle.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/support/WidgetScaling.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace Pentimor::StyleGallery {

namespace {

using SectionBuilder = SheetSection* (*)();

// The sheet's columns, left to right, each filled from the top.
const std::vector<std::vector<SectionBuilder>> sheetColumns = {
    {pushButtonSection, checkAndRadioSection, toolButtonSection, comboBoxSection, spinBoxSection, groupBoxSection},
    {sliderSection, scrollBarSection, progressBarSection, menuSection},
    {tabSection, dockSection},
    {itemViewSection, lineEditAndFrameSection, barsAndSplitterSection},
    {stateStripSection, dialogSection},
};

std::unique_ptr<QWidget> buildSheet()
{
    auto sheet = std::make_unique<QWidget>();
    sheet->setAutoFillBackground(true);
    // The grid is owned by the sheet, and every section becomes the sheet's child through it.
    auto* grid = new QGridLayout(sheet.get());
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(0);
    for (int column = 0; column < int(sheetColumns.size()); ++column) {
        auto* stack = new QVBoxLayout;
        for (SectionBuilder build : sheetColumns[column])
            stack->addWidget(build());
        // The stretch keeps shorter columns packed at the top.
        stack->addStretch(1);
        grid->addLayout(stack, 0, column, Qt::AlignTop);
    }
    return sheet;
}

}  // namespace

QString gallerySheetFileName(const QString& styleName, int scale)
{
    return QStringLiteral("%1@%2x.png").arg(styleName).arg(scale);
}

QImage renderGallerySheet(const QString& styleName, int scale)
{
    // This must precede buildSheet, so that widgets are created under the new style.
    Orvel::Style::applyStyleAtScale(Orvel::Style::createStyle(styleName), scale);
    const std::unique_ptr<QWidget> sheet = buildSheet();
    // New windows are scaled as the application scales its windows.
    Orvel::Style::scaleWidgetToStyle(sheet.get(), true);
    // Away from the pointer, which rests at the screen's origin, so that no
    // widget is hovered.
    sheet->move(40, 40);
    sheet->show();
    // An active window draws its widgets in their active colours and shows focus.
    QApplication::setActiveWindow(sheet.get());
    if (auto* focused = sheet->findChild<QSpinBox*>(QStringLiteral("focused")))
        focused->setFocus(Qt::OtherFocusReason);
    // Posted events are sent, then the queue processed, so polish and layout finish before
    // adjustSize measures.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    sheet->adjustSize();
    // The sheet is grabbed at the size adjustSize gave it.
    return sheet->grab().toImage();
}

}  // namespace Pentimor::StyleGallery
