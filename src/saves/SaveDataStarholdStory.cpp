#include "saves/SaveDataStarholdStory.h"

#include "boot/GameplayConfig.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Saves {

std::shared_ptr<SaveDataStarholdStory> SaveDataStarholdStory::GetDefault()
{
    return MakeDefault<SaveDataStarholdStory>();
}

void SaveDataStarholdStory::SetDefaultValues()
{
    overallVexilCountdown = 0;
}

int SaveDataStarholdStory::GetClampedOverallVexilCountdown() const
{
    return std::clamp(overallVexilCountdown, Boot::GameplayConfig::MIN_OVERALL_AWAKENING_VEXIL,
                      Boot::GameplayConfig::MAX_OVERALL_AWAKENING_VEXIL);
}

void SaveDataStarholdStory::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("overallVexilCountdown", overallVexilCountdown);
}

} // namespace Cindral::Saves
