#pragma once

#include <QStyleOption>

#include <functional>
#include <memory>

// Qt's style options have no virtual destructor, so an option made as one
// type is deleted as that type.
using OptionPtr = std::unique_ptr<QStyleOption, void (*)(QStyleOption*)>;
using OptionFactory = std::function<OptionPtr()>;

template <typename O>
OptionPtr ownOption(O* option)
{
    return OptionPtr(option, [](QStyleOption* o) { delete static_cast<O*>(o); });
}

// An option of type O, set up by the function.
template <typename O>
OptionFactory makeOption(std::function<void(O&)> setUp = nullptr)
{
    return [setUp] {
        auto* option = new O;
        if (setUp)
            setUp(*option);
        return ownOption(option);
    };
}

// The factory's option, or no option when there is no factory.
inline OptionPtr optionFrom(const OptionFactory& factory)
{
    return factory ? factory() : OptionPtr(nullptr, [](QStyleOption*) {});
}
