#include "tasks/exploration/Room.h"

#include "platform/scene/FieldReader.h"
#include "tasks/battle/BattleManager.h"
#include "blackbox/ITask.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"

namespace Cindral::Dungeon::Exploration {

Room::Room() = default;
// Also here: a room that never woke gets no OnDestroy.
Room::~Room()
{
    if (Battle::BattleManager::room == this) {
        Battle::BattleManager::room = nullptr;
    }
}

void Room::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    roomData = fields.GetAsset<RoomData>("roomData");
}

void Room::Awake()
{
    uniqueObjectManager = GetGameObject()->GetComponent<Saves::UniqueObjectManager>();
}

void Room::OnDestroy()
{
    if (Battle::BattleManager::room == this) {
        Battle::BattleManager::room = nullptr;
    }
}

} // namespace Cindral::Dungeon::Exploration
