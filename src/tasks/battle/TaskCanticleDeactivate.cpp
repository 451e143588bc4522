/*
 * Takes a canticle out of force by reversing the record and buff stages of TaskCanticleActivate,
 * in the same order. One removal task is run per buff, each finishing before the next. The
 * mission's used list is not touched, so a canticle that was counted as used stays so.
 */
#include "tasks/battle/TaskCanticleDeactivate.h"

#include "data/BuffPlayer.h"
#include "entities/Faction.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionBattleCanticleRemove.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskCanticleDeactivate::TaskCanticleDeactivate(std::shared_ptr<Hub::Canticle> canticle) : TaskItem(std::move(canticle)) {}

TaskCanticleDeactivate::~TaskCanticleDeactivate() = default;

Brasswick::Engine::Routine TaskCanticleDeactivate::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskCanticleDeactivate] no canticle; nothing is taken out of force");
        co_return;
    }
    AddAction(std::make_shared<Actions::ActionBattleCanticleRemove>(BattleManager::battleData, item));
    using TYPE = Entities::Faction::TYPE;
    using Exploration::DungeonManager;
    // No constraints are passed here, although the player's buffs were added with them: the
    // removal is given just the side and the buff.
    for (const auto& buff : item->GetBuffs(TYPE::CINDRAL)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffRemove>(DungeonManager::GetCindral(), buff));
    }
    for (const auto& buff : item->GetBuffs(TYPE::VEXIL)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffRemove>(DungeonManager::GetVexil(), buff));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
