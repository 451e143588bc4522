#include "saves/SaveDataDungeon.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveDataDungeonState.h"

namespace Cindral::Saves {

SaveDataDungeon::SaveDataDungeon() = default;
SaveDataDungeon::~SaveDataDungeon() = default;

std::shared_ptr<SaveDataDungeon> SaveDataDungeon::GetDefault()
{
    return MakeDefault<SaveDataDungeon>();
}

void SaveDataDungeon::SetDefaultValues()
{
    state = MakeDefault<SaveDataDungeonState>();
}

void SaveDataDungeon::DataLoaded()
{
    if (state) state->DataLoaded();
}

void SaveDataDungeon::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("state", state);
}

} // namespace Cindral::Saves
