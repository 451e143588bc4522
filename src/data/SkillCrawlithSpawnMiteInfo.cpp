/*
 * Adds two refusals to the common execute chain: first the number of living mites, then the lack
 * of a walkable cell around the owner.
 */
#include "data/SkillCrawlithSpawnMiteInfo.h"

#include "entities/INodeExtension.h"
#include "entities/INodeSkillable.h"
#include "grid/GridNode.h"
#include "helpers/SearchNodeMitesFactory.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillCrawlithSpawnMiteInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    // The count is taken before the new spawn: with three alive another is still allowed, with
    // four it is refused.
    if (Config::SearchNodeMitesFactory::GetAllActiveAlive().size() > 3) return ActionErrorConfig::ERROR::TOO_MUCH_MITES;
    for (const Grids::GridNode* cell : Entities::INodeExtension::GetOutlineGridNodes(GetOwner(), false, nullptr)) {
        // Null entries in the outline are skipped, and one walkable cell is enough.
        if (cell && cell->Walkable()) return ActionErrorConfig::ERROR::NONE;
    }
    return ActionErrorConfig::ERROR::NO_GRIDNODE_AVAILABLE;
}

} // namespace Cindral::Dungeon::Data
