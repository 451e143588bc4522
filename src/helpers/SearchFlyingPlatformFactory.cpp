/*
 * Answers platform queries from a list copied out of the registry on each call, so callers can
 * filter or keep the result without changing the registry.
 */
#include "helpers/SearchFlyingPlatformFactory.h"

#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "helpers/Search.h"
#include "helpers/SearchFlyingPlatformConstraints.h"

#include <algorithm>

namespace Cindral::Config {

SearchFlyingPlatformFactory::Platforms SearchFlyingPlatformFactory::GetAll() { return Search::FlyingPlatforms.GetAll().ToList(); }

SearchFlyingPlatformFactory::Platforms SearchFlyingPlatformFactory::GetAllNeedActivationEveryTurn()
{
    Platforms found = GetAll();
    // Only the copy shrinks; the registry keeps its platforms.
    std::erase_if(found, [](Dungeon::Entities::FlyingPlatform* platform) {
        return !SearchFlyingPlatformConstraints::NeedActivationEveryTurn(platform);
    });
    return found;
}

Dungeon::Entities::FlyingPlatform* SearchFlyingPlatformFactory::GetPlatform(const Dungeon::Grids::GridNode* cell)
{
    if (!cell) return nullptr;
    for (Dungeon::Entities::FlyingPlatform* platform : GetAll()) {
        const auto& record = platform->GetFlyingPlatformData();
        // A platform without a data record is passed over. Cells are matched by address, and where
        // two platforms list one cell the earlier in the list wins.
        if (record && std::find(record->gridNodes.begin(), record->gridNodes.end(), cell) != record->gridNodes.end()) {
            return platform;
        }
    }
    return nullptr;
}

} // namespace Cindral::Config
