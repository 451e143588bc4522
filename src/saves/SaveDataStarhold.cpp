#include "saves/SaveDataStarhold.h"

#include "hub/Deployment.h"
#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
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
    canticles = SaveDataStarholdCanticles::GetDefault();
    resources = SaveDataStarholdResources::GetDefault();
    tech = SaveDataStarholdTech::GetDefault();
    story = SaveDataStarholdStory::GetDefault();
    team = SaveDataStarholdTeam::GetDefault();
    battle = SaveDataStarholdBattle::GetDefault();
    gameStats = std::make_shared<Hub::StatsContainer>();
    deployments.clear();
    currentDeployment = nullptr;
}

void SaveDataStarhold::DataLoaded()
{
    Settings().DataLoaded();
    if (canticles) canticles->DataLoaded();
    if (resources) resources->DataLoaded();
    if (tech) tech->DataLoaded();
    if (story) story->DataLoaded();
    if (team) team->DataLoaded();
    if (battle) battle->DataLoaded();
    if (gameStats) gameStats->Initialize();
}

void SaveDataStarhold::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("settings", settings);
    archive.Field("canticles", canticles);
    archive.Field("resources", resources);
    archive.Field("tech", tech);
    archive.Field("story", story);
    archive.Field("team", team);
    archive.Field("battle", battle);
    archive.Field("gameStats", gameStats);
    archive.Field("deployments", deployments);
    archive.Field("currentDeployment", currentDeployment);
}

} // namespace Cindral::Saves
