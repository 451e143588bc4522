/*
 * Turns the end of a turn entry into the end of its unit's turn, by finding the unit and yielding
 * TaskBattleTurnEnd for it.
 */
#include "tasks/battle/TaskBattleTurnEntityControllableEnd.h"

#include "entities/INodeControllable.h"
#include "platform/core/Log.h"
#include "tasks/battle/TaskBattleTurnEnd.h"
#include "tasks/battle/TurnEntityControllable.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleTurnEntityControllableEnd::TaskBattleTurnEntityControllableEnd(std::shared_ptr<TurnEntityControllable> turnEntity)
    : turnEntity(std::move(turnEntity))
{
}

TaskBattleTurnEntityControllableEnd::~TaskBattleTurnEntityControllableEnd() = default;

Brasswick::Engine::Routine TaskBattleTurnEntityControllableEnd::Execute()
{
    // A missing entry and an entry without unit both give a null unit, so one test covers the two
    // cases and only the warning's text tells them apart. TaskBattleTurnEnd is then not run at
    // all, not even its presentation.
    Entities::INodeControllable* unit = turnEntity ? turnEntity->NodeControllable() : nullptr;
    if (!unit) {
        Brasswick::Engine::Log::Warning(std::string(turnEntity ? "Turn entry of unit " + turnEntity->nodeControllableGuid : "A unit's turn") +
                                        ": no unit; its turn's end is skipped");
        co_return;
    }
    co_yield Task::Execute(std::make_shared<TaskBattleTurnEnd>(unit));
}

} // namespace Cindral::Dungeon::Battle::Tasks
