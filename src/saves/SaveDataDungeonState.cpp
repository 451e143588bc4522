/*
 * Resets and archives the state of a mission in progress, with one Serialize for both reading and
 * writing. The mission is a required field and the lists go through the item checks;
 * SaveDataMissionChecks relies on this when it dereferences the mission and the players without a
 * null test.
 */
#include "saves/SaveDataDungeonState.h"

#include "hub/Deployment.h"
#include "hub/Mission.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SavedNode.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/interactive/CinematicData.h"

namespace Cindral::Saves {

SaveDataDungeonState::SaveDataDungeonState() = default;
SaveDataDungeonState::~SaveDataDungeonState() = default;

void SaveDataDungeonState::SetDefaultValues()
{
    mission = nullptr;
    dungeonAwakeGauge = nullptr;
    modifiers.clear();
    dungeonEventData = nullptr;
    dungeonEventActionVictory.clear();
    players.clear();
    missionSeed = 0;
}

void SaveDataDungeonState::Serialize(Brasswick::Engine::Archive& archive)
{
    // Every mission save is of a mission the game has.
    SaveChecks::Required(archive, "mission", mission);
    archive.Field("dungeonAwakeGauge", dungeonAwakeGauge);
    SaveChecks::Items(archive, "modifiers", modifiers);
    archive.Field("dungeonEventData", dungeonEventData);
    SaveChecks::Items(archive, "dungeonEventActionVictory", dungeonEventActionVictory);
    // The index of a side in this list is what a failed room check reports, as in
    // state.players[1].data[0].
    SaveChecks::Items(archive, "players", players);
    archive.Field("cinematicData", cinematicData);
    archive.Field("deployment", deployment);
    archive.Field("missionSeed", missionSeed);
}

} // namespace Cindral::Saves
