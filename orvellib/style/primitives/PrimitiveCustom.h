#pragma once

// The family's own primitive elements PE_CustomBase + 1 … + 5 (StyleNumbers.h)
// for the library's widgets. Each returns whether it handled the element.
namespace Orvel::Style {

struct DrawContext;

namespace Primitives {

bool classicViewItemBase(const DrawContext& c);
bool classicNewsItemPanel(const DrawContext& c);
bool classicToolButtonOutline(const DrawContext& c);
bool classicToolButtonHighlight(const DrawContext& c);
bool classicPolygonArrow(const DrawContext& c);

bool modernViewItemBase(const DrawContext& c);
bool modernNewsItemPanel(const DrawContext& c);
bool modernToolButtonOutline(const DrawContext& c);
bool modernToolButtonHighlight(const DrawContext& c);
bool modernPolygonArrow(const DrawContext& c);

bool darkShadowViewItemBase(const DrawContext& c);
bool darkShadowToolButtonHighlight(const DrawContext& c);

}  // namespace Primitives
}  // namespace Orvel::Style
