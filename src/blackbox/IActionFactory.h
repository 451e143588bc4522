#pragma once

#include <memory>

namespace Cindral::Dungeon::Blackbox::Actions {

class Action;

// An action (an ActionItem whose own phases do nothing) that picks the concrete action only
// when it is added to a task, from the state at that moment.
class IActionFactory {
public:
    virtual ~IActionFactory() = default;
    virtual std::shared_ptr<Action> GetAction() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Actions
