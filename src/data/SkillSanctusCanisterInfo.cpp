/*
 * Runs the common check first, so its error wins over the canticle one, and then needs at least
 * one entry in the collection shared through DungeonManager.
 */
#include "data/SkillSanctusCanisterInfo.h"

#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillSanctusCanisterInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    if (Exploration::DungeonManager::canticles.empty()) return ActionErrorConfig::ERROR::NOT_ENOUGHT_CANTICLES;
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
