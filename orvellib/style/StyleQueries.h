#pragma once

#include <QString>

// Questions about the installed application style, asked across the library.
namespace Orvel::Style {

// The scale of the application style when it belongs to the OrvelStyle
// family, else 1.0.
double styleScale();
// The application style belongs to the family and draws the modern look.
bool isModernStyle();
// The application style draws at the shadowed level (ModernDarkShadow and the
// styles derived from it), in a dark product.
bool isDarkShadowStyle();
// The product code is one of the maker's dark products (not this product).
bool isDarkProduct();
// The resource folder of the application style (its "ResourcePath" property),
// where names of icons and skin images relative to the style are looked up.
QString styleResourceFolder();

}  // namespace Orvel::Style
