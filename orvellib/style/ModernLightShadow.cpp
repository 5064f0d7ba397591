/*
 * Renames the style and folder after its ModernDarkShadow base named them.
 */
#include "orvellib/style/ModernLightShadow.h"

namespace Orvel::Style {

ModernLightShadow::ModernLightShadow()
{
    setIdentity("ModernLightShadow");
}

}  // namespace Orvel::Style
