/*
 * Chooses who plays a unit's turn and hands over to that task. The entry is resolved to its unit
 * only after the timeline has run out, then checked link by link, since the tasks that follow rely
 * on a complete unit. A gap in that chain goes to the task that ends the turn, which keeps the
 * loop turning.
 */
#include "tasks/battle/TaskBattleTurnEntityControllable.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeControllable.h"
#include "entities/Player.h"
#include "platform/core/Log.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/battle/TaskBattleTurnPlayMe.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "ui/input/InputEvents.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleTurnEntityControllable::TaskBattleTurnEntityControllable(std::shared_ptr<TurnEntityControllable> turnEntity)
    : turnEntity(std::move(turnEntity))
{
}

TaskBattleTurnEntityControllable::~TaskBattleTurnEntityControllable() = default;

Brasswick::Engine::Routine TaskBattleTurnEntityControllable::Execute()
{
    UI::InputEvents::Clean();
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // Read after the wait: what played may have taken the unit away.
    Entities::INodeControllable* unit = turnEntity ? turnEntity->NodeControllable() : nullptr;
    // The order matters: each test relies on the ones before it, and the first gap names the
    // problem. A unit with a player but without a side passes three tests and yields "no side"; a
    // complete one yields null.
    const char* missing = !turnEntity ? "no turn entry"
                          : !unit     ? "no unit"
                          : !unit->GetPlayer()     ? "no player"
                          : !unit->GetNodePlayer() ? "no side"
                                                   : nullptr;
    if (missing) {
        // Nothing would ever end this turn: it ends now.
        const std::string entry = turnEntity ? "Turn entry of unit " + turnEntity->nodeControllableGuid : std::string("A unit's turn");
        Brasswick::Engine::Log::Warning(entry + ": " + missing + "; the turn ends at once");
        co_yield Task::Execute(std::make_shared<TaskBattleTurnEntityExecuteEnd>());
        // Usually not reached, as ending the turn restarts the loop on a new stack. While a
        // RestartHold is alive control does come back, and the return keeps the code below from
        // using a missing unit.
        co_return;
    }
    if (unit->GetPlayer()->isControllable) {
        co_yield Task::Execute(std::make_shared<TaskBattleTurnPlayMe>(unit));
    } else {
        co_yield Task::Execute(std::make_shared<TaskBattleTurnPlayAi>(unit));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
