#include "tasks/exploration/DungeonManager.h"

#include "entities/INodePlayable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonEventDialogAction.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/Map.h"

namespace Cindral::Dungeon::Exploration {

std::unique_ptr<Map> DungeonManager::map;

Entities::NodePlayer* DungeonManager::GetPlayer(Entities::Faction::TYPE factionType)
{
    for (Entities::NodePlayer* player : players) {
        if (player && player->GetFactionType() == factionType) {
            return player;
        }
    }
    return nullptr;
}

std::vector<Entities::INodePlayable*> DungeonManager::GetCindralPlayableInBattleNotDead()
{
    std::vector<Entities::INodePlayable*> found;
    for (Entities::INodePlayable* unit : cindralPlayables) {
        if (unit && unit->IsActive() && Config::SearchAllConstraints::NotDead(unit)) found.push_back(unit);
    }
    return found;
}

std::vector<Entities::INodePlayable*> DungeonManager::GetCindralPlayableNotInBattleNotDead()
{
    std::vector<Entities::INodePlayable*> found;
    for (Entities::INodePlayable* unit : cindralPlayables) {
        if (unit && !unit->IsActive() && Config::SearchAllConstraints::NotDead(unit)) found.push_back(unit);
    }
    return found;
}

void DungeonManager::SetDungeonModifier(std::shared_ptr<DungeonModifier> modifier, AWAKE_LEVEL level)
{
    if (static_cast<long long>(modifiers.size()) < static_cast<long long>(level)) modifiers.push_back(std::move(modifier));
}

int DungeonManager::GetDifficulty()
{
    return mission ? mission->GetDifficulty() : 0;
}

void DungeonManager::Clean()
{
    mission.reset();
    players.clear();
    cindralPlayables.clear();
    engine3D = nullptr;
    mapContainer = nullptr;
    map.reset();
    testMod = TEST_MOD::NONE;
    dungeonAwakeGauge = std::make_shared<DungeonAwakeGauge>();
    dungeonEvent = nullptr;
    dungeonEventActionVictory.reset();
    modifiers.clear();
    canticles.clear();
    canticlesUsed = CanticleList{};
    cinematic = nullptr;
}

} // namespace Cindral::Dungeon::Exploration
