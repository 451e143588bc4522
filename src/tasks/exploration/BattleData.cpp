#include "tasks/exploration/BattleData.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/RoomData.h"

namespace Cindral::Dungeon::Exploration {

BattleData::BattleData() = default;
BattleData::~BattleData() = default;

void BattleData::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "template", roomTemplate, &RoomTemplateData::IsValid);
    archive.Field("roomData", roomData);
}

} // namespace Cindral::Dungeon::Exploration
