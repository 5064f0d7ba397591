#pragma once

namespace Orvel::Style {

struct DrawContext;

// A named drawing function of one element: whether it handled the element.
using PrimitiveDrawer = bool (*)(const DrawContext&);

}  // namespace Orvel::Style
