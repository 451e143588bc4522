/*
 * Saves the turn count, the turn order and the objectives of a battle, refusing a negative count
 * and null list elements when reading.
 */
#include "saves/SaveDataBattleState.h"

#include "hub/ObjectiveBattleData.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/exploration/BattleData.h"

namespace Cindral::Saves {

SaveDataBattleState::SaveDataBattleState() = default;
SaveDataBattleState::~SaveDataBattleState() = default;

void SaveDataBattleState::SetDefaultValues()
{
    nbTurn = 0;
    turnEntities.clear();
    battleData = nullptr;
    dataObjectives.clear();
}

void SaveDataBattleState::Serialize(Brasswick::Engine::Archive& archive)
{
    SaveChecks::NotNegative(archive, "nbTurn", nbTurn);
    SaveChecks::Items(archive, "turnEntities", turnEntities);
    // A plain field, not Required, because no entry is current during deployment; battleData may
    // likewise be read as null.
    archive.Field("currentTurnEntity", currentTurnEntity);
    archive.Field("battleData", battleData);
    SaveChecks::Items(archive, "dataObjectives", dataObjectives);
}

} // namespace Cindral::Saves
