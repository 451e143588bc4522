#pragma once

#include "framework/Delegates/Delegate.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Routine;
}
namespace Cindral::Dungeon::Blackbox::Tasks {
class ITask;
}

namespace Cindral::Dungeon::Battle {

// The hooks of one battle's start: functions that each hand back a task to run before the
// battle goes on. A battle's leave replaces the whole object, so hooks never outlive a battle.
class BattleEvents {
public:
    using Hook = Brasswick::Delegates::BasicDelegate<std::shared_ptr<Blackbox::Tasks::ITask>>;
    // Runs a task as a child of the caller and hands back its routine.
    using Executor = std::function<Brasswick::Engine::Routine(std::shared_ptr<Blackbox::Tasks::ITask>)>;

    // In registration order; remove one by an equal delegate.
    std::vector<Hook> onStart;

    // Calls the hooks registered now, in order, one at a time: each hook's task runs through the
    // executor to its end before the next hook is called. Ends at once when none is registered.
    // A hook that hands back no task is skipped with a warning.
    Brasswick::Engine::Routine OnStart(Executor executor) const;
};

} // namespace Cindral::Dungeon::Battle
