/*
 * Launches the tutorial mission straight from story library content, or falls back to the hub when
 * the campaign or that content is unusable. Fault checks the preconditions; LaunchDeploy then
 * turns the library's definitions into units and stores the deployment on the campaign before it
 * asks for the mission state. Units can still fail to be made after the first check, so a second
 * fallback follows the building loop.
 */
#include "hub/TutoLauncher.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/StoryLibrary.h"
#include "framework/sound/FmodConfig.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/StarholdSoundLibrary.h"
#include "platform/core/Log.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "ui/mission/UILoading.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {

namespace {

using Dungeon::Entities::StoryLibrary;

// What stops the launch, or empty.
std::string Fault(const Saves::SaveState* state, const StoryLibrary* library)
{
    // The order matters: each test dereferences only what earlier ones found present, and the
    // first failure is the one reported. A library without a dungeon stops at tutorialDungeon and
    // never reaches its mission.
    if (!state || !state->dataStarhold) return "no campaign is being played";
    if (!library) return "no story library is loaded (StoryLibrary)";
    if (!library->tutorialDungeon) return "StoryLibrary.tutorialDungeon is not set";
    if (!library->tutorialDungeon->mission) return "StoryLibrary.tutorialDungeon has no mission";
    if (library->tutorialEntities.empty()) return "StoryLibrary.tutorialEntities is empty";
    return {};
}

} // namespace

void TutoLauncher::LaunchDeploy()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    StoryLibrary* library = StoryLibrary::Instance();
    const std::string fault = Fault(state, library);
    if (!fault.empty()) {
        Brasswick::Engine::Log::Error("The tutorial mission cannot be launched: " + fault + "; going to the hub");
        // The fault may be the missing campaign itself, so both pointers are tested again before
        // use.
        if (state && state->dataStarhold) state->dataStarhold->SkipTutorial();
        Brasswick::Sound::FmodConfig::StopMusic(kMusicStopFade);
        Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::meta, {}, true);
        return;
    }
    // Fault returned empty, so the campaign, the library and the tutorial's mission are non-null
    // from here on.
    Saves::SaveDataStarhold& hub = *state->dataStarhold;
    if (hub.story) hub.story->EndIntroTutorial();
    Brasswick::Sound::FmodConfig::StopMusic(kMusicStopFade);

    std::vector<std::shared_ptr<EntityData>> squad;
    for (const auto& definition : library->tutorialEntities) {
        std::shared_ptr<EntityData> unit = EntityData::Create(definition);
        if (unit) {
            squad.push_back(std::move(unit));
        } else {
            Brasswick::Engine::Log::Warning("StoryLibrary.tutorialEntities: a unit could not be made and is left out");
        }
    }
    // If one of three definitions fails, the other two still launch; only an empty squad turns
    // back. The music was already stopped above.
    if (squad.empty()) {
        Brasswick::Engine::Log::Error("The tutorial mission cannot be launched: StoryLibrary.tutorialEntities made no "
                                      "unit; going to the hub");
        hub.SkipTutorial();
        Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::meta, {}, true);
        return;
    }
    std::vector<std::shared_ptr<Canticle>> canticles;
    hub.currentDeployment = std::make_shared<Deployment>(std::move(squad), std::move(canticles),
                                                         library->tutorialDungeon->mission);
    if (StarholdSoundLibrary* sounds = StarholdSoundLibrary::Instance()) sounds->ambGeneral.Stop(kAmbienceStopFade);
    // Counted only once a deployment is in place, so neither fallback to the hub changes it.
    ++launchCount;
    Dungeon::UI::UILoading::GoTo(Boot::GameStateConfig::dungeon, {}, true);
}

} // namespace Cindral::Hub
