/*
 * Ignores the target and passes at the first troop found among the manager's units; an empty list,
 * or one holding only other kinds of unit, ends in NO_TROOPS_LEFT.
 */
#include "data/SkillReinforcementInfo.h"

#include "entities/INodePlayable.h"
#include "entities/NodeUtils.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillReinforcementInfo::CanTarget(Entities::INodeSkillable* /*target*/) const
{
    for (Entities::INodePlayable* unit : Exploration::DungeonManager::GetCindralPlayableNotInBattleNotDead()) {
        if (Entities::INodeExtensions::IsTroop(unit)) return ActionErrorConfig::ERROR::NONE;
    }
    return ActionErrorConfig::ERROR::NO_TROOPS_LEFT;
}

} // namespace Cindral::Dungeon::Data
