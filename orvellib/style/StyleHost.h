#pragma once

namespace Orvel::Style {

// What the style functions ask of the application object that runs them. The
// application object implements it; the style functions find it through
// QCoreApplication::instance() and do without it under any other application
// object, so the library knows no application class.
class StyleHost {
public:
    // Whether the classic styles may be chosen.
    virtual bool showOldStyle() = 0;
    // A style was installed at this UI scale.
    virtual void styleInstalled(double scale) = 0;

protected:
    ~StyleHost() = default;
};

// The application object's StyleHost; null when it is none.
StyleHost* applicationStyleHost();

}  // namespace Orvel::Style
