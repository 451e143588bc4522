/*
 * Creates, completes and archives the hub record, which holds its parts through shared pointers.
 * After a read, DataLoaded makes each missing sub-record before calling its hook, and runs
 * RestoreUnitAttributes once the team is there, because units are restored with the campaign
 * options. Serialize cleans the list of runs while reading, so the record keeps no null run from
 * the file. Settings and GetUnlockedCanticles also work on a record that has no sub-records yet.
 */
#include "saves/SaveDataStarhold.h"

#include "entities/CindralLibrary.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/StatsContainer.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"

#include <optional>
#include <string>
#include <string_view>

namespace Cindral::Saves {

SaveDataStarhold::SaveDataStarhold() = default;
SaveDataStarhold::~SaveDataStarhold() = default;

std::shared_ptr<SaveDataStarhold> SaveDataStarhold::GetDefault()
{
    return MakeDefault<SaveDataStarhold>();
}

SaveDataStarholdSettings& SaveDataStarhold::Settings()
{
    // Creating on demand lets callers use the options before any defaults or file have been
    // applied. The reference is to the current object, so fetch it again after the settings
    // pointer is replaced.
    if (!settings) settings = SaveDataStarholdSettings::GetDefault();
    return *settings;
}

void SaveDataStarhold::SkipTutorial()
{
    // A record without a story is left as it is: none is created here.
    if (story) story->SkipTutorial();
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

namespace {

// A file the game writes always holds these; one that lacks one (edited, or cut short by an
// older build) gets a default in its place rather than a campaign that crashes later.
template <class T>
void CreateWhenMissing(std::shared_ptr<T>& record, std::string_view name, std::shared_ptr<T> (*make)())
{
    // A record that was read is kept untouched; only a null one costs a warning and a call to
    // make.
    if (record) return;
    std::string message = "Hub record without ";
    message += name;
    message += ": created with its defaults";
    Brasswick::Engine::Log::Warning(message);
    record = make();
}

std::shared_ptr<Hub::StatsContainer> NewStats()
{
    return std::make_shared<Hub::StatsContainer>();
}

} // namespace

void SaveDataStarhold::DataLoaded()
{
    // Comes first because RestoreUnitAttributes below hands these options to the units. Going
    // through Settings means missing options are created without a warning.
    Settings().DataLoaded();
    CreateWhenMissing(canticles, "canticles", &SaveDataStarholdCanticles::GetDefault);
    canticles->DataLoaded();
    CreateWhenMissing(resources, "resources", &SaveDataStarholdResources::GetDefault);
    resources->DataLoaded();
    CreateWhenMissing(tech, "tech", &SaveDataStarholdTech::GetDefault);
    tech->DataLoaded();
    CreateWhenMissing(story, "story", &SaveDataStarholdStory::GetDefault);
    story->DataLoaded();
    CreateWhenMissing(team, "team", &SaveDataStarholdTeam::GetDefault);
    team->DataLoaded();
    // Has to follow the creation of the team, whose commander list is read without a null test.
    RestoreUnitAttributes();
    CreateWhenMissing(battle, "battle", &SaveDataStarholdBattle::GetDefault);
    battle->DataLoaded();
    CreateWhenMissing(gameStats, "gameStats", &NewStats);
    gameStats->Initialize();
}

void SaveDataStarhold::RestoreUnitAttributes()
{
    SaveDataStarholdSettings& options = Settings();
    for (const auto& commander : team->forgewrightsData) {
        if (commander) commander->RestoreDefaultAttributes(options);
    }
    // Accepts null because it also serves currentDeployment, which is null when no run is in
    // progress.
    auto restoreTroops = [&options](const std::shared_ptr<Hub::Deployment>& deployment) {
        if (!deployment) return;
        for (const auto& troop : deployment->troops) {
            if (troop) troop->RestoreDefaultAttributes(options);
        }
    };
    // The run in progress is held apart from the finished ones, so its troops need a call of their
    // own.
    restoreTroops(currentDeployment);
    for (const auto& deployment : deployments) restoreTroops(deployment);
}

std::vector<std::shared_ptr<Hub::Canticle>> SaveDataStarhold::GetUnlockedCanticles() const
{
    std::vector<std::shared_ptr<Hub::Canticle>> unlocked;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    // Without a library, a configuration or statistics nothing can be unlocked, and the result
    // holds just the owned canticles.
    if (library && library->canticleConfig && gameStats) {
        for (const auto& canticle : library->canticleConfig->GetAllCanticles()) {
            if (canticle && canticle->IsUnlocked(*gameStats)) unlocked.push_back(canticle);
        }
    }
    if (canticles) {
        for (const auto& canticle : canticles->owneds) {
            if (canticle) unlocked.push_back(canticle);
        }
    }
    // A canticle that is both unlocked by the statistics and owned has been added twice by now, so
    // the duplicates must go before the list is returned.
    Brasswick::Utils::ListExtensions::Distinct(unlocked);
    return unlocked;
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
    if (archive.IsWriting()) {
        archive.Field("deployments", deployments);
    } else {
        // Read as an optional to tell a missing list from an empty one.
        std::optional<std::vector<std::shared_ptr<Hub::Deployment>>> read;
        archive.Field("deployments", read);
        if (!read) {
            Brasswick::Engine::Log::Warning("Hub record without deployments: created empty");
            read.emplace();
        }
        // The size before the clean-up shows whether anything was dropped: 5 entries of which 2
        // are null leave 3, and one warning covers both.
        const auto count = read->size();
        Brasswick::Utils::ListExtensions::RemoveNull(*read);
        if (read->size() != count) Brasswick::Engine::Log::Warning("Hub record: an empty entry of deployments is dropped");
        // The member is replaced only after the list has been completed and cleaned.
        deployments = std::move(*read);
    }
    archive.Field("currentDeployment", currentDeployment);
}

} // namespace Cindral::Saves
