#pragma once

// Panels: command and tool buttons, line edits, item rows and status bars.
// Each function returns whether it handled the element.
namespace Orvel::Style {

struct DrawContext;

namespace Primitives {

bool classicCommandPanel(const DrawContext& c);
bool classicToolPanel(const DrawContext& c);
bool classicLineEditPanel(const DrawContext& c);
bool buttonDropDown(const DrawContext& c);
bool itemViewRow(const DrawContext& c);
bool classicStatusBar(const DrawContext& c);

bool modernCommandPanel(const DrawContext& c);
bool modernToolPanel(const DrawContext& c);
bool modernStatusBar(const DrawContext& c);

bool darkShadowCommandPanel(const DrawContext& c);
bool darkShadowToolPanel(const DrawContext& c);
bool darkShadowStatusBar(const DrawContext& c);

}  // namespace Primitives
}  // namespace Orvel::Style
