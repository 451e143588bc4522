#include "saves/SaveDataDungeonState.h"

#include "hub/Deployment.h"
#include "hub/Mission.h"
#include "platform/serialization/Archive.h"
#include "saves/SavedNode.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonEventDialogAction.h"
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
}

void SaveDataDungeonState::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("mission", mission);
    archive.Field("dungeonAwakeGauge", dungeonAwakeGauge);
    archive.Field("modifiers", modifiers);
    archive.Field("dungeonEventData", dungeonEventData);
    archive.Field("dungeonEventActionVictory", dungeonEventActionVictory);
    archive.Field("players", players);
    archive.Field("cinematicData", cinematicData);
    archive.Field("deployment", deployment);
}

} // namespace Cindral::Saves
