#pragma once

#include "orvellib/style/support/ComboBoxTextPlace.h"

#include <QSize>
#include <QStyle>

#include <optional>

namespace Orvel::Style {

struct DrawContext;

// The content sizes each drawing level answers itself; no value means the
// level passes the type on.
std::optional<QSize> classicContentsSize(QStyle::ContentsType type, const DrawContext& context,
                                         const QSize& contents);
std::optional<QSize> modernContentsSize(QStyle::ContentsType type, const DrawContext& context,
                                        const QSize& contents);
std::optional<QSize> darkShadowContentsSize(QStyle::ContentsType type, const DrawContext& context,
                                            const QSize& contents);

// Qt's common size for the same arguments, the start of most answers.
QSize commonContentsSize(QStyle::ContentsType type, const DrawContext& context, const QSize& contents);

// Menu items: the classic size, and the modern one with taller separators.
std::optional<QSize> menuItemSize(const DrawContext& context, const QSize& contents, bool modernSeparators);
// The width a combo box needs to show the text it is sized for whole, with
// the level's label or its line edit: the widest item as laid out (or Qt's
// contents), the room kept beside the text at the scale, and the frame and
// arrow area.
int comboBoxWidthForText(const DrawContext& context, const QSize& contents, ComboBoxTextPlace::Label label);
// The classic spin box: wide enough for "1000" in the option's font.
std::optional<QSize> classicSpinBoxSize(const DrawContext& context, const QSize& contents);

}  // namespace Orvel::Style
