#include "saves/SaveDataStarhold.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Saves {

SaveDataStarhold::SaveDataStarhold() = default;
SaveDataStarhold::~SaveDataStarhold() = default;

std::shared_ptr<SaveDataStarhold> SaveDataStarhold::GetDefault()
{
    return MakeDefault<SaveDataStarhold>();
}

SaveDataStarholdSettings& SaveDataStarhold::Settings()
{
    if (!settings) settings = SaveDataStarholdSettings::GetDefault();
    return *settings;
}

void SaveDataStarhold::SetDefaultValues()
{
    settings = SaveDataStarholdSettings::GetDefault();
    tech = SaveDataStarholdTech::GetDefault();
    story = SaveDataStarholdStory::GetDefault();
}

void SaveDataStarhold::DataLoaded()
{
    if (settings) settings->DataLoaded();
    if (tech) tech->DataLoaded();
    if (story) story->DataLoaded();
}

void SaveDataStarhold::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("settings", settings);
    archive.Field("tech", tech);
    archive.Field("story", story);
}

} // namespace Cindral::Saves
