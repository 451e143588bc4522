/*
 * Runs two battle tasks one after the other, the prey's removal first and the turn second; neither
 * the buff nor its holder is read here.
 */
#include "tasks/buffs/TaskBuffStealthAdd.h"

#include "tasks/battle/TaskRaggantBleedingTargetRemove.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr float kTurnSpeed = 180.0f;
}

Brasswick::Engine::Routine TaskBuffStealthAdd::Execute()
{
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskRaggantBleedingTargetRemove>());
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskUnitsLookAtClosestEnemies>(kTurnSpeed));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
