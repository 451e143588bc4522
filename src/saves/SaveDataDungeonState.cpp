#include "saves/SaveDataDungeonState.h"

#include "hub/Mission.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

SaveDataDungeonState::SaveDataDungeonState() = default;
SaveDataDungeonState::~SaveDataDungeonState() = default;

void SaveDataDungeonState::SetDefaultValues()
{
    mission = nullptr;
}

void SaveDataDungeonState::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("mission", mission);
}

} // namespace Cindral::Saves
