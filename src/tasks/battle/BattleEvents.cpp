#include "tasks/battle/BattleEvents.h"

#include "blackbox/ITask.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"

#include <string>

namespace Cindral::Dungeon::Battle {

namespace {

// The hooks are copied in before the body starts: a hook added or a battle left while the
// routine runs changes nothing for this start.
Brasswick::Engine::Routine RunHooks(std::vector<BattleEvents::Hook> hooks, BattleEvents::Executor executor)
{
    for (std::size_t index = 0; index < hooks.size(); ++index) {
        std::shared_ptr<Blackbox::Tasks::ITask> task = hooks[index] ? hooks[index]() : nullptr;
        if (!task) {
            Brasswick::Engine::Log::Warning("[BattleEvents] battle-start hook " + std::to_string(index + 1) + " of " +
                                            std::to_string(hooks.size()) + " gave no task; skipped");
            continue;
        }
        // The task is held here until its routine ends: an executor may hand back the task's
        // own routine, which must not outlive it.
        co_yield executor(task);
    }
}

} // namespace

Brasswick::Engine::Routine BattleEvents::OnStart(Executor executor) const
{
    if (onStart.empty() || !executor) {
        if (!onStart.empty()) Brasswick::Engine::Log::Error("[BattleEvents] no executor: the battle-start hooks are not run");
        return Brasswick::Engine::Routine();
    }
    return RunHooks(onStart, std::move(executor));
}

} // namespace Cindral::Dungeon::Battle
