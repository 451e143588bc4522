/*
 * Picks the cinematic step to play for a trigger by testing steps in their stored order against
 * the current battle turn or room. HasCinematic guards against null and passes on to GetStep,
 * which returns the first step that CheckStep accepts. These checks only read state: nothing here
 * marks a step as done, so the same step is returned again until its id is recorded in the
 * cinematic's data.
 */
#include "helpers/SearchCinematicConstraints.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/interactive/CinematicData.h"
#include "tasks/interactive/CinematicStep.h"

namespace Cindral::Config {

namespace {

bool IsTurn(int turn)
{
    const auto* turns = Dungeon::Battle::BattleManager::turnManager;
    return turns && turns->GetTurnNumber() == turn;
}

bool IsRoomRange(int range)
{
    const auto* map = Dungeon::Exploration::DungeonManager::map.get();
    const Dungeon::Entities::NodePlayer* side = Dungeon::Exploration::DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (!map || !record) return false;
    const Dungeon::Exploration::RoomTile* room = map->GetRoom(record->room.x, record->room.y);
    // The match is exact, not a maximum: a step with range 2 fits a room whose search range is 2,
    // but not one at 1 or 3.
    return room && room->bfsData.range == range;
}

} // namespace

std::shared_ptr<SearchCinematicConstraints::CinematicStep> SearchCinematicConstraints::HasCinematic(const Cinematic* cinematic,
                                                                                                   TRIGGERS trigger)
{
    return cinematic ? GetStep(*cinematic, trigger) : nullptr;
}

std::shared_ptr<SearchCinematicConstraints::CinematicStep> SearchCinematicConstraints::GetStep(const Cinematic& cinematic,
                                                                                              TRIGGERS trigger)
{
    for (const auto& step : cinematic.steps) {
        // Order decides between steps that fit at once: if the second and third both pass, the
        // second is returned.
        if (CheckStep(cinematic, step.get(), trigger)) return step;
    }
    return nullptr;
}

bool SearchCinematicConstraints::CheckStep(const Cinematic& cinematic, const CinematicStep* step, TRIGGERS trigger)
{
    if (!step || step->disable || step->trigger != trigger) return false;
    const Brasswick::Engine::Guid& id = step->GetStoredGuid();
    // Only a step with an id can be remembered as done. One with an empty id, or a cinematic
    // without data, passes this test every time and can answer its trigger again.
    if (!id.IsEmpty() && cinematic.data && cinematic.data->cinematicStepDone.contains(id)) return false;
    switch (trigger) {
    case TRIGGERS::BATTLE_LAUNCH:
    case TRIGGERS::BATTLE_WIN:
    case TRIGGERS::DUNGEON_START:
        return true;
    case TRIGGERS::BATTLE_TURN_BEGIN:
    case TRIGGERS::BATTLE_BEFORE_PLAYING:
        return IsTurn(step->fullTurnNumber);
    case TRIGGERS::DUNGEON_IDLE:
        return IsRoomRange(step->roomRange);
    }
    // Reached only by a trigger that has no case above, which no step can answer.
    return false;
}

} // namespace Cindral::Config
