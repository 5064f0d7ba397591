/*
 * Names the style and reports the Shadowed level, inherited by its light and mid subclasses.
 */
#include "orvellib/style/ModernDarkShadow.h"

namespace Orvel::Style {

ModernDarkShadow::ModernDarkShadow()
{
    setIdentity("ModernDarkShadow");
}

StyleLevel ModernDarkShadow::level() const
{
    return StyleLevel::Shadowed;
}

}  // namespace Orvel::Style
