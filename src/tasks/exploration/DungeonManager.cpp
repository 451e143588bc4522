#include "tasks/exploration/DungeonManager.h"

#include "entities/NodePlayer.h"
#include "hub/Mission.h"

namespace Cindral::Dungeon::Exploration {

Entities::NodePlayer* DungeonManager::GetPlayer(int factionType)
{
    for (Entities::NodePlayer* player : players) {
        if (player && player->GetFactionType() == factionType) {
            return player;
        }
    }
    return nullptr;
}

void DungeonManager::Clean()
{
    mission.reset();
    players.clear();
    engine3D = nullptr;
}

} // namespace Cindral::Dungeon::Exploration
