/*
 * Looks the side up from the mission on every call and keeps only the warning flag between calls.
 */
#include "helpers/SearchPlayerSide.h"

#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Config {

std::shared_ptr<Dungeon::Entities::Player> SearchPlayerSide::Get()
{
    const Dungeon::Entities::NodePlayer* node = Dungeon::Exploration::DungeonManager::GetCindral();
    // A node that has no player asset counts as no side, just like a missing node.
    std::shared_ptr<Dungeon::Entities::Player> side = node ? node->GetPlayer() : nullptr;
    if (side) {
        // Lets a later loss warn again.
        warned = false;
    } else if (!warned) {
        warned = true;
        Brasswick::Engine::Log::Warning("The mission has no side of the player's faction: queries of the player's "
                                        "units find none");
    }
    return side;
}

} // namespace Cindral::Config
