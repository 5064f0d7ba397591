#pragma once

#include <QStyle>
#include <QWidget>

#include <functional>
#include <vector>

namespace Pentimor::StyleGallery {

// One element kind the strips paint: its name, a call that paints it with an
// option of its own kind, made for the cell's rectangle and state, and the
// height of its cells in rows.
struct StripElement {
    const char* name;
    std::function<void(const QWidget* host, QPainter* painter, const QRect& cell, QStyle::State state)> paint;
    int rows = 1;
};

// Every element kind the strips show: primitives, controls, complex
// controls, then the family's own complex controls.
std::vector<StripElement> stripElements();

// A table painted by the application style directly: one row per element
// kind, one column per state (enabled, disabled, hover, pressed, focus).
class StateStripTable : public QWidget {
public:
    StateStripTable();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize cellSize() const;
    int nameWidth() const;

    std::vector<StripElement> elements_;
};

}  // namespace Pentimor::StyleGallery
