/*
 * Ignores the target: the answer depends on the shared canticles collection alone, so it is the
 * same for every target.
 */
#include "data/SkillOverZealousInfo.h"

#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillOverZealousInfo::CanTarget(Entities::INodeSkillable* /*target*/) const
{
    if (Exploration::DungeonManager::canticles.empty()) return ActionErrorConfig::ERROR::NO_CANTICLE;
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
