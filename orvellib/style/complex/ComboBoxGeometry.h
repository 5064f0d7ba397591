#pragma once

#include <QRect>
#include <QStyle>

#include <optional>

namespace Orvel::Style {

// What lays out a combo box: the option's rectangle and direction, the
// style's default frame width and scale.
struct ComboBoxLayoutInput {
    QRect rect;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int frameWidth = 0;
    double scale = 1.0;
};

// The classic level's arrow area (odd width, full height, at the right end)
// and edit field beside it, mirrored for a right-to-left box. Empty for the
// frame, which the level leaves to Qt, the popup (comboBoxPopupRect) and any
// other.
std::optional<QRect> classicComboBoxRect(const ComboBoxLayoutInput& input, QStyle::SubControl sub);

// The modern level's arrow area (inset by the scale top and bottom and one
// pixel on the right), edit field and frame (the whole box). Empty for the
// popup (comboBoxPopupRect) and any other sub-control.
std::optional<QRect> modernComboBoxRect(const ComboBoxLayoutInput& input, QStyle::SubControl sub);

}  // namespace Orvel::Style
