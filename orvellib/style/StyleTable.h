#pragma once

#include "orvellib/style/BaseStyle.h"

#include <QString>

#include <array>
#include <vector>

namespace Orvel::Style {

// The brightness of a style's colours. A stored style that may not be shown
// is replaced by the allowed style of the same tone; the arrow images and the
// inner shadow of the modern boxes follow it too.
enum class StyleTone { Light, Mid, Dark };

// The check-box and radio-button skins a style takes when its own folder
// lacks one: the light skins of ":/Styles/OrvelStyle/", or first the dark
// skins of ":/Styles/DarkStyle/".
enum class SkinFamily { Light, Dark };

// The style folders an icon missing from a style's own folder is looked up
// in, in order; the unused entries are null.
using IconFallbacks = std::array<const char*, 4>;

// One style a name can create: everything the library asks about a style
// beyond what its class draws. Code asks these questions of a style's row,
// never of its name's spelling.
struct StyleRow {
    const char* name;
    StyleLevel level;
    StyleTone tone;
    // Offered to the user (styleNames); the others are created by name only.
    bool choosable;
    SkinFamily skins;
    IconFallbacks iconFallbacks;
};

// Every style: the family in menu order, then the styles only createStyle
// knows. A new style is one row here (and one factory line in
// StyleSelection.cpp; see docs/adding-a-style.md).
const std::vector<StyleRow>& styleRows();
// The row of a style name; null for a name the table does not list.
const StyleRow* findStyleRow(const QString& name);
// The row of the installed application style; null when it is none of the
// table's styles.
const StyleRow* applicationStyleRow();

}  // namespace Orvel::Style
