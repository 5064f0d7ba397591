#pragma once

#include <QString>

class QStyleOptionToolButton;
class QWidget;

namespace Orvel::Style {

struct DrawContext;

namespace Complex {

// The drawing level a tool button is drawn for.
enum class ToolButtonLevel { Classic, Modern, DarkShadow };

// A button with one of the shapes the style draws completely itself:
// background, glow behind hovered text-only labels, icon, label, menu
// indicator and, on the modern levels, the focus frame.
void drawShapedToolButton(const DrawContext& c, const QStyleOptionToolButton& option, const QWidget& widget,
                          const QString& shape, ToolButtonLevel level);

}  // namespace Complex
}  // namespace Orvel::Style
