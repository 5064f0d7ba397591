#include "orvellib/style/support/FakeDisabledScope.h"

#include "orvellib/style/support/FakeDisabled.h"

#include <QStyleOption>

namespace Orvel::Style {

FakeDisabledScope::FakeDisabledScope(const QStyleOption* option, const QWidget* widget)
{
    if (!option || !widget || option->state.testFlag(QStyle::State_Enabled) || !isFakeDisabled(widget))
        return;
    // Callers hand their own option objects to the style; the change is undone
    // before the call returns to them.
    option_ = const_cast<QStyleOption*>(option);
    state_ = option_->state;
    group_ = option_->palette.currentColorGroup();
    option_->state |= QStyle::State_Enabled;
    if (group_ == QPalette::Disabled)
        option_->palette.setCurrentColorGroup(QPalette::Active);
}

FakeDisabledScope::~FakeDisabledScope()
{
    if (!option_)
        return;
    option_->state = state_;
    option_->palette.setCurrentColorGroup(group_);
}

}  // namespace Orvel::Style
