#pragma once

#include <functional>
#include <string>

// Error alerts of the plug-in layer. They never block: the text goes to the
// plug-in log (debug line), to standard error, and to a callback that a host
// or a test may install.
namespace Orvel::VRPC {

// Receives the alert's title ("VRPC Error") and its informative text.
using AlertCallback = std::function<void(const std::string& title, const std::string& text)>;

// Installs the callback (an empty function removes it); returns the previous one.
// The callback runs on the thread that reports the error.
AlertCallback setAlertCallback(AlertCallback callback);

// Shows a text in the "VRPC Error" alert.
void showStringToUser(const std::string& text);

}  // namespace Orvel::VRPC
