/*
 * Lowers the gauge through an action, then yields to the modifier refresh; the refresh has to come
 * second because it compares the modifiers in force with the levels the gauge reports as reached.
 */
#include "tasks/exploration/TaskDungeonAwakeDecrease.h"

#include "helpers/SearchDungeonConstraints.h"
#include "tasks/battle/ActionDungeonAwakeDecrease.h"
#include "tasks/exploration/TaskDungeonModifierRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDungeonAwakeDecrease::Execute()
{
    if (!Config::SearchDungeonConstraints::AwakeningGaugeActive()) co_return;
    AddAction(std::make_shared<Battle::Actions::ActionDungeonAwakeDecrease>(nb));
    co_yield Execute(std::make_shared<TaskDungeonModifierRefresh>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
