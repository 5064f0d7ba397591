/*
 * Names the modern style and reports it modern at the Modern level.
 */
#include "orvellib/style/ModernStyle.h"

namespace Orvel::Style {

ModernStyle::ModernStyle()
{
    setIdentity("ModernStyle");
}

bool ModernStyle::isModern() const
{
    return true;
}

StyleLevel ModernStyle::level() const
{
    return StyleLevel::Modern;
}

}  // namespace Orvel::Style
