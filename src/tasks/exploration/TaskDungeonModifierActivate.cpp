/*
 * Records a modifier for its level through an action, then yields to one buff task per entry of
 * its list, so each buff is finished before the next starts. The refresh creates this task for a
 * reached level that has no modifier yet.
 */
#include "tasks/exploration/TaskDungeonModifierActivate.h"

#include "data/BuffPlayer.h"
#include "helpers/SearchDungeonConstraints.h"
#include "tasks/battle/ActionDungeonAwakeAddModifier.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskDungeonModifierActivate::TaskDungeonModifierActivate(std::shared_ptr<DungeonModifier> modifier, AWAKE_LEVEL level)
    : TaskItem(std::move(modifier)), level(level)
{
}

TaskDungeonModifierActivate::~TaskDungeonModifierActivate() = default;

Brasswick::Engine::Routine TaskDungeonModifierActivate::Execute()
{
    // A null modifier ends the run before its buff list is read.
    if (!item || !Config::SearchDungeonConstraints::AwakeningGaugeActive()) co_return;
    AddAction(std::make_shared<Battle::Actions::ActionDungeonAwakeAddModifier>(item, static_cast<int>(level)));
    for (const auto& buff : item->vexilsBuffs) {
        co_yield Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(DungeonManager::GetVexil(), buff));
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
