#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QGridLayout;

namespace Pentimor::StyleGallery {

// A labelled section of a gallery sheet: a bold title over a grid of the
// widgets it shows, filled row by row.
class SheetSection : public QWidget {
public:
    explicit SheetSection(const QString& title);

    // Appends a row of widgets (the section takes them).
    void addRow(std::initializer_list<QWidget*> widgets);
    // Appends one widget spanning the whole row.
    void addWide(QWidget* widget);

private:
    QGridLayout* grid_;
    int rows_ = 0;
};

// The widgets side by side, packed to the left, as one widget for a row or
// a cell of a section.
QWidget* sideBySide(std::initializer_list<QWidget*> widgets);

// The widget over a small caption naming what it shows.
QWidget* captioned(const QString& caption, QWidget* widget);

// A label showing a picture of a window that cannot sit inside the sheet (a
// menu, a dialog, a floating dock, a bar pinned at one animation step). The
// window is polished, scaled to the style and given its preferred size, as
// when shown, then grabbed; it stays owned by the caller.
QLabel* pictureOf(QWidget* window);

}  // namespace Pentimor::StyleGallery
