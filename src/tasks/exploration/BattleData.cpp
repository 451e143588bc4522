#include "tasks/exploration/BattleData.h"

#include "platform/serialization/Archive.h"
#include "tasks/exploration/RoomData.h"

namespace Cindral::Dungeon::Exploration {

BattleData::BattleData() = default;
BattleData::~BattleData() = default;

void BattleData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("template", roomTemplate);
    if (archive.IsReading() && !RoomTemplateData::IsValid(roomTemplate)) archive.Fail("unknown room template");
    archive.Field("roomData", roomData);
}

} // namespace Cindral::Dungeon::Exploration
