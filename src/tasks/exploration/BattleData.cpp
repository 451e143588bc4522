/*
 * Saves and loads the state of the current battle through one routine for both directions, with
 * the two enum values checked against their known ranges.
 */
#include "tasks/exploration/BattleData.h"

#include "framework/Utils/ListExtensions.h"
#include "hub/Canticle.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/RoomData.h"

namespace Cindral::Dungeon::Exploration {

BattleData::BattleData() = default;
BattleData::~BattleData() = default;

void BattleData::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "template", roomTemplate, &RoomTemplateData::IsValid);
    Saves::SaveChecks::Enum(archive, "state", state, &Battle::BattleManager::IsValid);
    archive.Field("roomData", roomData);
    archive.Field("canticleChoose", canticleChoose);
    archive.Field("canticles", canticles);
    // Runs after the list is filled and only on reading, so saving never alters the list in
    // memory.
    if (archive.IsReading()) Brasswick::Utils::ListExtensions::RemoveNull(canticles);
}

} // namespace Cindral::Dungeon::Exploration
