/*
 * Builds the pieces a gallery sheet is made of. A SheetSection stacks a bold title over a grid,
 * with a stretch beneath so the grid stays at the top. addRow and addWide share the rows_ counter,
 * so rows appear in the order of the calls. sideBySide and captioned wrap widgets in margin-free
 * boxes that fit one cell, and pictureOf turns a window into a label holding its grab.
 */
#include "SheetSection.h"

#include "orvellib/style/support/WidgetScaling.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Pentimor::StyleGallery {

SheetSection::SheetSection(const QString& title)
    : grid_(new QGridLayout)
{
    auto* heading = new QLabel(title);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addLayout(grid_);
    column->addStretch(1);
    grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SheetSection::addRow(std::initializer_list<QWidget*> widgets)
{
    int column = 0;
    for (QWidget* widget : widgets)
        grid_->addWidget(widget, rows_, column++, Qt::AlignLeft | Qt::AlignTop);
    ++rows_;
}

void SheetSection::addWide(QWidget* widget)
{
    // A column span of -1 stretches the widget to the grid's last column, however many columns a
    // wider row has made.
    grid_->addWidget(widget, rows_++, 0, 1, -1, Qt::AlignLeft | Qt::AlignTop);
}

QWidget* sideBySide(std::initializer_list<QWidget*> widgets)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    return box;
}

QWidget* captioned(const QString& caption, QWidget* widget)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* label = new QLabel(caption);
    QFont font = label->font();
    // The caption is five sixths of the label's pixel size, at least 8. 12 px gives 10, 9 px gives
    // 7, which is raised to 8, and a font sized in points (pixel size -1) gets 10.
    font.setPixelSize(std::max(8, font.pixelSize() > 0 ? font.pixelSize() * 5 / 6 : 10));
    label->setFont(font);
    column->addWidget(label);
    column->addWidget(widget);
    return box;
}

QLabel* pictureOf(QWidget* window)
{
    window->ensurePolished();
    Orvel::Style::scaleWidgetToStyle(window, true);
    window->adjustSize();
    QCoreApplication::sendPostedEvents();
    auto* label = new QLabel;
    label->setPixmap(window->grab());
    return label;
}

}  // namespace Pentimor::StyleGallery
