#include "tasks/exploration/RoomTest.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"

namespace Cindral::Dungeon::Exploration {

void RoomTest::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    infiniteTurn = fields.GetBool("infiniteTurn", infiniteTurn);
}

RoomTest* RoomTest::OfBattleRoom()
{
    Room* room = Battle::BattleManager::room;
    Brasswick::Engine::GameObject* object = room ? room->GetGameObject() : nullptr;
    return object ? object->GetComponent<RoomTest>() : nullptr;
}

} // namespace Cindral::Dungeon::Exploration
