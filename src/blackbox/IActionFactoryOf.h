#pragma once

#include "blackbox/IActionFactory.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Actions {

// The typed form of an action factory: GetTypedAction builds a T, GetAction hands it on.
template <class T>
class IActionFactoryOf : public IActionFactory {
public:
    virtual std::shared_ptr<T> GetTypedAction() = 0;
    std::shared_ptr<Action> GetAction() override { return GetTypedAction(); }
};

} // namespace Cindral::Dungeon::Blackbox::Actions
