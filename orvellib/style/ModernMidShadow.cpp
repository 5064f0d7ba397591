/*
 * Renames the style and folder after its ModernDarkShadow base named them.
 */
#include "orvellib/style/ModernMidShadow.h"

namespace Orvel::Style {

ModernMidShadow::ModernMidShadow()
{
    setIdentity("ModernMidShadow");
}

}  // namespace Orvel::Style
