#pragma once

#include <QRect>
#include <QStyle>

#include <optional>

class QStyleOptionComplex;
class QWidget;

namespace Orvel::Style {

class OrvelStyle;
struct DrawContext;

// A named drawing function of one complex control: whether it handled the
// control. A control whose option does not fit is handled by drawing nothing.
using ComplexDrawer = bool (*)(const DrawContext&);

// A level's own rectangle of a sub-control, or empty when the level leaves
// it to Qt's common style.
using SubControlRule = std::optional<QRect> (*)(const OrvelStyle* style, const QStyleOptionComplex* option,
                                                QStyle::SubControl sub, const QWidget* widget);

namespace Complex {

// Qt's common rectangle of a sub-control, where a level leaves it to Qt. A
// scroll bar's and a slider's are taken on qtSafeSliderOption, so no option
// makes Qt's arithmetic divide by zero.
QRect commonSubControlRect(const OrvelStyle* style, QStyle::ComplexControl control,
                           const QStyleOptionComplex* option, QStyle::SubControl sub, const QWidget* widget);

bool classicScrollBar(const DrawContext& c);
bool modernScrollBar(const DrawContext& c);
bool darkShadowScrollBar(const DrawContext& c);
std::optional<QRect> classicScrollBarRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                          QStyle::SubControl sub, const QWidget* widget);
std::optional<QRect> modernScrollBarRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                         QStyle::SubControl sub, const QWidget* widget);

bool classicSlider(const DrawContext& c);
bool modernSlider(const DrawContext& c);
bool darkShadowSlider(const DrawContext& c);
std::optional<QRect> classicSliderRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                       QStyle::SubControl sub, const QWidget* widget);
std::optional<QRect> modernSliderRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                      QStyle::SubControl sub, const QWidget* widget);

bool groupBox(const DrawContext& c);
std::optional<QRect> classicGroupBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                         QStyle::SubControl sub, const QWidget* widget);
std::optional<QRect> darkShadowGroupBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                            QStyle::SubControl sub, const QWidget* widget);

bool classicSpinBox(const DrawContext& c);
bool modernSpinBox(const DrawContext& c);
bool darkShadowSpinBox(const DrawContext& c);
std::optional<QRect> classicSpinBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                        QStyle::SubControl sub, const QWidget* widget);
std::optional<QRect> modernSpinBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                       QStyle::SubControl sub, const QWidget* widget);

bool classicComboBox(const DrawContext& c);
bool modernComboBox(const DrawContext& c);
bool darkShadowComboBox(const DrawContext& c);
std::optional<QRect> classicComboBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                         QStyle::SubControl sub, const QWidget* widget);
std::optional<QRect> modernComboBoxRect(const OrvelStyle* style, const QStyleOptionComplex* option,
                                        QStyle::SubControl sub, const QWidget* widget);

bool classicToolButton(const DrawContext& c);
bool modernToolButton(const DrawContext& c);
bool darkShadowToolButton(const DrawContext& c);

}  // namespace Complex
}  // namespace Orvel::Style
