#include "saves/SaveDataStarholdStory.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

std::shared_ptr<SaveDataStarholdStory> SaveDataStarholdStory::GetDefault()
{
    return MakeDefault<SaveDataStarholdStory>();
}

void SaveDataStarholdStory::SetDefaultValues()
{
    overallVexilCountdown = 0;
}

void SaveDataStarholdStory::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("overallVexilCountdown", overallVexilCountdown);
}

} // namespace Cindral::Saves
