#include "tasks/exploration/DungeonManager.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodePlayer.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonEventDialogAction.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/Map.h"

namespace Cindral::Dungeon::Exploration {

std::unique_ptr<Map> DungeonManager::map;

namespace {

// A destroyable whose health is below 1; a unit without life is not dead.
bool IsDead(Entities::INodePlayable* unit)
{
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    return destroyable && destroyable->GetLife().Get(Entities::EntityLife::TYPE::HEALTH) < 1;
}

} // namespace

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
        if (unit && unit->IsActive() && !IsDead(unit)) found.push_back(unit);
    }
    return found;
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
    dungeonEventActionVictory.clear();
    modifiers.clear();
    canticles.clear();
    canticlesUsed = CanticleList{};
    cinematic = nullptr;
}

} // namespace Cindral::Dungeon::Exploration
