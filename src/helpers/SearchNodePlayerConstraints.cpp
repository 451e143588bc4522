/*
 * Answers questions about points, visited rooms and initiative from a side node's data record. The
 * gauge and initiative queries take no argument and look the mission's side up afresh on each call
 * through one helper, sharing a single warning flag. The point and room queries test the node they
 * are given and stay silent when it or its record is missing.
 */
#include "helpers/SearchNodePlayerConstraints.h"

#include "data/BuffDungeonModifierVexilInitiative.h"
#include "entities/CognitionGauge.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoomTile.h"

namespace Cindral::Config {

namespace {

// The player's side record; null (warning once until it is back) without a side node or data.
const Dungeon::Entities::NodePlayerData* PlayerRecord(bool& warned)
{
    Dungeon::Entities::NodePlayer* side = Dungeon::Exploration::DungeonManager::GetCindral();
    const Dungeon::Entities::NodePlayerData* record = side ? side->GetNodePlayerData().get() : nullptr;
    if (record) {
        // Re-arms the warning, so a side that goes missing again is reported again.
        warned = false;
    } else if (!warned) {
        warned = true;
        Brasswick::Engine::Log::Warning(
            "Player side state: no player side node in the mission; it counts as 0 points, no rooms, initiative 0");
    }
    return record;
}

// A node that hands out no lifetime token counts as alive.
bool Alive(const Dungeon::Entities::NodePlayer* side)
{
    const auto* component = static_cast<const Brasswick::Engine::Component*>(side);
    const auto token = component->LifetimeToken();
    return !token || token->IsAlive();
}

} // namespace

int SearchNodePlayerConstraints::GetEmptyCognition()
{
    const auto* record = PlayerRecord(warned);
    // A gauge of 5 with 3 points gives 2; without a record the whole 5 counts as empty.
    return Dungeon::Entities::CognitionGauge::GetSize() - (record ? record->tacticalPoint : 0);
}

bool SearchNodePlayerConstraints::IsCognitionGaugeFull() { return GetEmptyCognition() == 0; }

bool SearchNodePlayerConstraints::IsCognitionGaugeEmpty()
{
    const auto* record = PlayerRecord(warned);
    return (record ? record->tacticalPoint : 0) == 0;
}

bool SearchNodePlayerConstraints::HasTacticalPoint(const NodePlayer* side, int points)
{
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // Without a record even a request for 0 points fails.
    return record && record->tacticalPoint >= points;
}

bool SearchNodePlayerConstraints::CanViewRoom(const NodePlayer* side, const Dungeon::Exploration::RoomTile* room)
{
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    return record && room && record->HasVisited(room->GetPosition());
}

bool SearchNodePlayerConstraints::CanViewRoomEvents(const NodePlayer* side, const Dungeon::Exploration::RoomTile* room)
{
    if (!side || !Alive(side)) return false;
    return CanViewRoom(side, room);
}

int SearchNodePlayerConstraints::GetInitiative()
{
    const auto* record = PlayerRecord(warned);
    const int stored = record ? record->vexilInitiativeInNextBattle : 0;
    // Returning before the enemy's buffs are looked up lets a stored -2 beat the modifier.
    if (stored < 0) return -1;
    Dungeon::Entities::NodePlayer* vexil = Dungeon::Exploration::DungeonManager::GetVexil();
    const bool modifier = vexil && vexil->GetBuffs().Has<Dungeon::Data::BuffDungeonModifierVexilInitiative>();
    // The size of a positive value is dropped: a stored 3 gives 1.
    return (modifier || stored > 0) ? 1 : 0;
}

} // namespace Cindral::Config
