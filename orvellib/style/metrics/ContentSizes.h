#pragma once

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
// The width a modern combo box needs to show the text it is sized for whole:
// the widest item's advance (or Qt's contents), the room its label or line
// edit keeps beside the text at the scale, and the frame and arrow area.
int modernComboBoxWidthForText(const DrawContext& context, const QSize& contents);
// The classic spin box: wide enough for "1000" in the option's font.
std::optional<QSize> classicSpinBoxSize(const DrawContext& context, const QSize& contents);

}  // namespace Orvel::Style
