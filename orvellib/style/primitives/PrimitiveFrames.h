#pragma once

// Frames: drawing functions of the primitive elements. Each returns whether it
// handled the element; false passes it on to the next implementation.
namespace Orvel::Style {

struct DrawContext;

namespace Primitives {

// Draws nothing and counts as handled.
bool drawNothing(const DrawContext& c);

bool classicFrame(const DrawContext& c);
bool dockWidgetFrame(const DrawContext& c);
bool classicGroupBoxFrame(const DrawContext& c);
bool classicLineEditFrame(const DrawContext& c);
bool classicMenuFrame(const DrawContext& c);
bool statusBarItemFrame(const DrawContext& c);
// Only the triangular tab shapes; the others go on.
bool classicTabWidgetFrame(const DrawContext& c);
bool windowFrame(const DrawContext& c);

bool modernFrame(const DrawContext& c);
bool modernLineEditFrame(const DrawContext& c);
bool modernMenuFrame(const DrawContext& c);
bool modernTabWidgetFrame(const DrawContext& c);
bool modernTabBarBase(const DrawContext& c);

bool darkShadowLineEditFrame(const DrawContext& c);

}  // namespace Primitives
}  // namespace Orvel::Style
