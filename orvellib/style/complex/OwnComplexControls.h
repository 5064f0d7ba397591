#pragma once

// The drawing of the family's own complex controls (icon button, dock frames
// and separators, dock title bar, colour selectors, colour-component slider,
// range slider), one function per control and level. Each accepts only the
// control's own option record and draws nothing for any other option.
namespace Orvel::Style {

struct DrawContext;

namespace Complex {

bool classicIconButton(const DrawContext& c);
bool modernIconButton(const DrawContext& c);

bool classicDockSeparators(const DrawContext& c);
bool modernDockSeparators(const DrawContext& c);
bool darkShadowDockSeparators(const DrawContext& c);

bool classicDockAreaFrame(const DrawContext& c);
bool modernDockAreaFrame(const DrawContext& c);
bool darkShadowDockAreaFrame(const DrawContext& c);

bool classicFloatingDockFrame(const DrawContext& c);
bool modernFloatingDockFrame(const DrawContext& c);
bool darkShadowFloatingDockFrame(const DrawContext& c);

bool classicDockTitleBar(const DrawContext& c);
bool modernDockTitleBar(const DrawContext& c);
bool darkShadowDockTitleBar(const DrawContext& c);

bool classicColorSelector(const DrawContext& c);
bool modernColorSelector(const DrawContext& c);
bool classicSmallColorSelector(const DrawContext& c);
bool modernSmallColorSelector(const DrawContext& c);

bool classicColorComponentSlider(const DrawContext& c);
bool modernColorComponentSlider(const DrawContext& c);
bool darkShadowColorComponentSlider(const DrawContext& c);

bool classicRangeSlider(const DrawContext& c);
bool modernRangeSlider(const DrawContext& c);
bool darkShadowRangeSlider(const DrawContext& c);

}  // namespace Complex
}  // namespace Orvel::Style
