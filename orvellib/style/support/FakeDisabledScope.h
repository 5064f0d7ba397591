#pragma once

#include <QPalette>
#include <QStyle>

class QStyleOption;
class QWidget;

namespace Orvel::Style {

// The first step of every drawing operation: a disabled option of a widget
// that is only fake-disabled is drawn as enabled. The option's state gets
// State_Enabled and a Disabled current colour group becomes Active; both are
// put back when the scope ends, on every return path.
class FakeDisabledScope {
public:
    FakeDisabledScope(const QStyleOption* option, const QWidget* widget);
    ~FakeDisabledScope();
    FakeDisabledScope(const FakeDisabledScope&) = delete;
    FakeDisabledScope& operator=(const FakeDisabledScope&) = delete;

    // Whether the option is drawn as enabled right now.
    bool active() const { return option_ != nullptr; }

private:
    QStyleOption* option_ = nullptr;
    QStyle::State state_;
    QPalette::ColorGroup group_ = QPalette::Active;
};

}  // namespace Orvel::Style
