/*
 * Gives the dark classic style its name and resource folder.
 */
#include "orvellib/style/DarkStyle.h"

namespace Orvel::Style {

DarkStyle::DarkStyle()
{
    setIdentity("DarkStyle");
}

}  // namespace Orvel::Style
