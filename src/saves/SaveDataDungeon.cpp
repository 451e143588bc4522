#include "saves/SaveDataDungeon.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveDataDungeonState.h"

namespace Cindral::Saves {

SaveDataDungeon::SaveDataDungeon() = default;
SaveDataDungeon::~SaveDataDungeon() = default;

std::shared_ptr<SaveDataDungeon> SaveDataDungeon::GetDefault()
{
    auto record = std::make_shared<SaveDataDungeon>();
    record->SetDefaultValues();
    return record;
}

void SaveDataDungeon::SetDefaultValues()
{
    state = std::make_shared<SaveDataDungeonState>();
    state->SetDefaultValues();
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
