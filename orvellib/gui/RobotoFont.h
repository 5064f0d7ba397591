#pragma once

#include <QFont>

namespace Orvel::GUI {

// The library's text font: Roboto, registered from the resources on first
// use; the family of Verdana when Roboto cannot be registered.
QFont getRobotoFont();

}  // namespace Orvel::GUI
