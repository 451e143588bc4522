/*
 * Undoes the buff part of an activation, yielding to one removal per entry of the same vexilsBuffs
 * list that the activation hands out. The refresh trims the modifier entries itself once its walk
 * is over.
 */
#include "tasks/exploration/TaskDungeonModifierRemove.h"

#include "data/BuffPlayer.h"
#include "helpers/SearchDungeonConstraints.h"
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskDungeonModifierRemove::TaskDungeonModifierRemove(std::shared_ptr<DungeonModifier> modifier) : TaskItem(std::move(modifier)) {}

TaskDungeonModifierRemove::~TaskDungeonModifierRemove() = default;

Brasswick::Engine::Routine TaskDungeonModifierRemove::Execute()
{
    // A null modifier has no list to walk, so it ends the run here.
    if (!item || !Config::SearchDungeonConstraints::AwakeningGaugeActive()) co_return;
    for (const auto& buff : item->vexilsBuffs) {
        co_yield Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffRemove>(DungeonManager::GetVexil(), buff));
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
