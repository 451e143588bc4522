#include "saves/SaveDataBattleState.h"

#include "platform/serialization/Archive.h"
#include "tasks/exploration/BattleData.h"

namespace Cindral::Saves {

SaveDataBattleState::SaveDataBattleState() = default;
SaveDataBattleState::~SaveDataBattleState() = default;

void SaveDataBattleState::SetDefaultValues()
{
    battleData = nullptr;
}

void SaveDataBattleState::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("battleData", battleData);
}

} // namespace Cindral::Saves
